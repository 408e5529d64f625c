#include "app/display.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace app {
namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

bool DisplayAvailable() {
  if (Set("QT_QPA_PLATFORM") || Set("WAYLAND_DISPLAY")) return true;
  if (!Set("DISPLAY")) return false;
  const std::string display = std::getenv("DISPLAY");
  if (display.front() != ':') return true;  // a remote display: let Qt try
  const std::string number = display.substr(1, display.find('.') - 1);
  return std::filesystem::exists("/tmp/.X11-unix/X" + number);
}

}  // namespace app
