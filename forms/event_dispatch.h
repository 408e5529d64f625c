// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <functional>

// An event handler bound to a control.
using EventHandler = std::function<void(QObject* sender)>;

namespace forms {

// Runs a handler the way the message loop would: an exception raised in it
// goes to Application->ShowException and no further, so nothing ever crosses
// Qt's event loop. When it fails, before_message runs first (a control ends
// the gesture that raised the event, so no repeat goes on behind a modal box).
void DispatchEvent(const EventHandler& handler, QObject* sender,
                   const std::function<void()>& before_message = {});

}  // namespace forms
