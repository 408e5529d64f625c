#pragma once

#include <QObject>
#include <functional>

// The sender of an event, as the handlers receive it.
using TObject = QObject;

// An event handler bound to a control.
using TNotifyEvent = std::function<void(TObject* sender)>;

namespace forms {

// Runs a handler the way the message loop would: an exception raised in it
// goes to Application->ShowException and no further, so nothing ever crosses
// Qt's event loop.
void DispatchEvent(const TNotifyEvent& handler, TObject* sender);

}  // namespace forms
