#include "forms/event_dispatch.h"

#include <exception>

#include "calc/exceptions.h"
#include "forms/TApplication.h"

namespace forms {

void DispatchEvent(const EventHandler& handler, QObject* sender) {
  if (!handler) return;
  try {
    handler(sender);
  } catch (const std::exception& error) {
    Application->ShowException(error);
  } catch (...) {
    Application->ShowException(lampe::Exception(""));
  }
}

}  // namespace forms
