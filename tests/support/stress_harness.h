// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/support/fake_window.h"

class TForm1;

namespace lampe::testing {

// The messages shown so far: how many, and the last one (a long run keeps
// no more, so that its memory shows the program's own).
struct MessageLog {
  long count = 0;
  std::string last;
  void Add(const std::string& message) {
    ++count;
    last = message;
  }
};

// Applies the same random user actions to the real form and to the core
// behind a fake window, and compares what each shows after every action:
// the nine fields and the messages. The caller routes the application's
// messages into `form_messages`.
class StressHarness {
 public:
  StressHarness(TForm1& form, const MessageLog& form_messages, std::uint64_t seed);

  // One action; returns what differs afterwards, or "" when nothing does.
  std::string Step();

  long Actions() const { return actions_; }
  long Failures() const { return core_messages_.count; }
  const std::string& LastAction() const { return last_action_; }

 private:
  void MoveAngle(int position);
  void MoveDistance(int position);
  void PressKey(bool angle_slider, int key);
  void Click();
  void PressReturn(int field);
  void ToggleCone();
  void Type(int field, const std::string& text);
  void Resize(int width, int height);
  // Runs one action on the core side, collecting its failure as the window would.
  template <class Action>
  void OnCore(Action&& action);
  std::string Compare(const std::vector<std::string>& results_before, long messages_before);

  TForm1& form_;
  const MessageLog& form_messages_;
  FakeWindow core_;
  MessageLog core_messages_;
  std::mt19937_64 random_;
  long actions_ = 0;
  bool cone_ = false;  // "cône exact" checked
  std::string last_action_;
};

}  // namespace lampe::testing
