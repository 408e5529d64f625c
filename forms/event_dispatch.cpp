// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "forms/event_dispatch.h"

#include <exception>

#include "numeric/exceptions.h"
#include "forms/TApplication.h"

namespace forms {

// Runs a handler and turns what it throws into a message, with before_message called ahead of it;
// an empty handler does nothing.
void DispatchEvent(const EventHandler& handler, QObject* sender,
                   const std::function<void()>& before_message) {
  if (!handler) return;
  try {
    handler(sender);
  } catch (const std::exception& error) {
    if (before_message) before_message();
    Application->ShowException(error);
  } catch (...) {
    // Without this branch a thrown value not derived from std::exception would pass into Qt.
    if (before_message) before_message();
    Application->ShowException(lampe::Exception(""));
  }
}

}  // namespace forms
