// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QSettings>
#include <QString>

class QWidget;

// The user's settings of the window: what stays open, where files go.
inline QSettings UserSettings() { return QSettings(QStringLiteral("lampe"), QStringLiteral("lampe")); }

// A save dialog for `name`: in the folder the user last saved a file to,
// else in the user's Documents folder, or home where there is none (never
// the folder the program was started in, which on Windows is its install
// folder). The folder of the
// file chosen is remembered. Empty when the user cancels.
QString AskFileToSave(QWidget* parent, const QString& title, const QString& name, const QString& filters,
                      QString* chosen_filter = nullptr);
