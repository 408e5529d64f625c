// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The check before Qt starts: which environments have no display to try, and
// the probe of a local X server, by its socket file or its abstract socket.
#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "app/display.h"

namespace app {
namespace {

constexpr const char* kHint = "; to run without one: lampe --script FILE";

#if defined(_WIN32)

// The Windows desktop needs no display: whatever the environment says, the
// window system is tried, and only Qt can tell that a -platform fails.
TEST(DisplayCheck, WindowsAlwaysTriesItsWindowSystem) {
  for (const char* display : {"", ":0", ":99", "host:0"}) {
    const DisplaySystem system{
        [&](const char* name) { return std::string(name) == "DISPLAY" ? display : ""; },
        [](const std::string&) { return false; }};
    EXPECT_EQ(DisplayProblem(Options{}, system), "") << display;
  }
  Options remote;
  remote.display = ":3";
  EXPECT_EQ(WindowSystemFailure(remote), std::string("lampe: cannot open the window system") + kHint);
}

#else

TEST(DisplayCheck, TriesWhatMayAnswerAndNamesWhatCannot) {
  struct Case {
    std::map<std::string, std::string> environment;
    std::optional<std::string> display_option;
    std::optional<std::string> platform_option;
    std::set<std::string> listening;  // local display numbers whose server listens
    std::string problem;              // "" when a window system is tried
  };
  const Case cases[] = {
      {{{"DISPLAY", ":0"}}, {}, {}, {"0"}, ""},
      {{{"DISPLAY", ":0.1"}}, {}, {}, {"0"}, ""},  // a screen of display 0
      {{{"DISPLAY", ":12"}}, {}, {}, {"12"}, ""},
      {{{"DISPLAY", ":0"}}, {}, {}, {}, "lampe: cannot open display ':0'"},
      {{{"DISPLAY", ":1"}}, {}, {}, {"0"}, "lampe: cannot open display ':1'"},
      {{{"DISPLAY", ":"}}, {}, {}, {""}, "lampe: cannot open display ':'"},
      {{{"DISPLAY", ":x"}}, {}, {}, {"x"}, "lampe: cannot open display ':x'"},
      {{{"DISPLAY", "host:0"}}, {}, {}, {}, ""},  // remote: only Qt can tell
      {{}, {}, {}, {"0"}, "lampe: no display found (DISPLAY and WAYLAND_DISPLAY are unset)"},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, {}, {}, {}, ""},
      {{{"QT_QPA_PLATFORM", "offscreen"}}, {}, {}, {}, ""},
      {{}, {}, std::string("offscreen"), {}, ""},
      {{{"DISPLAY", ":0"}}, std::string(":3"), {}, {"0"}, "lampe: cannot open display ':3'"},
      {{}, std::string(":3"), {}, {"3"}, ""},
  };
  for (const Case& c : cases) {
    const DisplaySystem system{
        [&](const char* name) {
          const auto found = c.environment.find(name);
          return found == c.environment.end() ? std::string() : found->second;
        },
        [&](const std::string& number) { return c.listening.count(number) != 0; }};
    Options options;
    options.display = c.display_option;
    options.platform = c.platform_option;
    const std::string expected = c.problem.empty() ? "" : c.problem + kHint;
    EXPECT_EQ(DisplayProblem(options, system), expected)
        << (c.environment.count("DISPLAY") ? c.environment.at("DISPLAY") : "no DISPLAY");
  }
}

// A listening Unix socket at `path`, abstract when the path starts with '@'.
class Listener {
 public:
  explicit Listener(const std::string& path) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const bool abstract = path.front() == '@';
    // An abstract name starts with a zero byte in place of the '@' and has no terminator.
    std::memcpy(address.sun_path, path.data(), path.size());
    if (abstract) address.sun_path[0] = '\0';
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() +
                                               (abstract ? 0 : 1));
    listening_ = ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                 ::listen(fd_, 4) == 0;
  }
  ~Listener() { ::close(fd_); }
  bool Listening() const { return listening_; }

 private:
  int fd_ = -1;
  bool listening_ = false;
};

TEST(DisplayCheck, ALocalServerListensOnItsSocketFileOrOnTheAbstractSocket) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("lampe-display-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string socket_folder = folder.string();
  EXPECT_FALSE(LocalXServerListens("5", socket_folder));
  {
    const Listener file(socket_folder + "/X5");
    ASSERT_TRUE(file.Listening());
    EXPECT_TRUE(LocalXServerListens("5", socket_folder));
    EXPECT_FALSE(LocalXServerListens("6", socket_folder));
  }
  std::filesystem::remove(folder / "X5");
  EXPECT_FALSE(LocalXServerListens("5", socket_folder));
  {
    // No file at all, as in a container without the socket folder: the
    // abstract socket of the same path answers.
    const Listener abstract("@" + socket_folder + "/X7");
    ASSERT_TRUE(abstract.Listening());
    EXPECT_FALSE(std::filesystem::exists(folder / "X7"));
    EXPECT_TRUE(LocalXServerListens("7", socket_folder));
  }
  EXPECT_FALSE(LocalXServerListens("7", socket_folder));  // closed: nobody answers
  std::filesystem::remove_all(folder);
}

#endif

}  // namespace
}  // namespace app
