// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// "Exporter…" in the real window: the file dialog offers both photometric
// formats and writes the one chosen, its suffix added when the name lacks
// it; a lamp with a result out of date is refused with one message and no
// dialog at all; the dialogs open in Documents, then where the user saved.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "tests/support/form_fixture.h"
#include "ui/plane_window.h"
#include "ui/save_dialog.h"

namespace lampe::testing {
namespace {

class PhotometricExportTest : public FormFixture {
 protected:
  void SetUpLamp() {
    form().Edit5->setText("60");
    form().Edit6->setText("90");
    form().TrackBar1->setValue(50);
  }

  // Triggers "Exporter…"; `answer` works the dialog once it is open.
  // Returns whether a dialog opened.
  bool Export(const std::function<void(QFileDialog&)>& answer) {
    bool opened = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      opened = true;
      answer(*dialog);
    });
    for (QAction* action : form().actions()) {
      if (action->text() == QStringLiteral("Exporter…")) action->trigger();
    }
    QApplication::processEvents();
    return opened;
  }

  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir folder;
};

TEST_F(PhotometricExportTest, TheDialogOffersBothFormatsAndWritesTheChosenOne) {
  SetUpLamp();
  const struct {
    QString filter, typed, written;
    PhotometricFormat format;
  } cases[] = {
      {QStringLiteral("IES LM-63 (*.ies)"), QStringLiteral("lamp.ies"), QStringLiteral("lamp.ies"),
       PhotometricFormat::kIes},
      {QStringLiteral("EULUMDAT (*.ldt)"), QStringLiteral("lamp"), QStringLiteral("lamp.ldt"),
       PhotometricFormat::kEulumdat},
  };
  for (const auto& c : cases) {
    QStringList filters;
    const bool opened = Export([&](QFileDialog& dialog) {
      filters = dialog.nameFilters();
      dialog.selectNameFilter(c.filter);
      dialog.selectFile(folder.filePath(c.typed));
      QMetaObject::invokeMethod(&dialog, "accept");  // as the Save button does
    });
    ASSERT_TRUE(opened) << c.typed.toStdString();
    EXPECT_EQ(filters, (QStringList{QStringLiteral("IES LM-63 (*.ies)"), QStringLiteral("EULUMDAT (*.ldt)")}));
    const QByteArray written = Read(folder.filePath(c.written));
    // A EULUMDAT file names itself.
    EXPECT_EQ(written.toStdString(), form().PhotometricText(c.format, c.written.toStdString()))
        << c.written.toStdString();
    if (c.format == PhotometricFormat::kEulumdat) {
      EXPECT_EQ(written.split('\n').value(10), "lamp.ldt\r");
    }
    EXPECT_TRUE(written.startsWith(c.format == PhotometricFormat::kIes ? "IES:LM-63-2019\r\n" : "lampe "));
  }
  EXPECT_TRUE(messages.empty());
}

// A file that cannot be written says why, and what stood there stays:
// here a folder, named as the suffix the dialog adds to the typed name.
TEST_F(PhotometricExportTest, AFileThatCannotBeWrittenSaysWhyAndLeavesWhatStoodThere) {
  SetUpLamp();
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("lamp.ldt")));
  QString said;
  const bool opened = Export([&](QFileDialog& dialog) {
    dialog.selectNameFilter(QStringLiteral("EULUMDAT (*.ldt)"));
    dialog.selectFile(folder.filePath(QStringLiteral("lamp")));
    QTimer::singleShot(0, [&] {  // the warning, once the dialog has gone
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        said = box->text();
        box->accept();
      }
    });
    QMetaObject::invokeMethod(&dialog, "accept");
  });
  ASSERT_TRUE(opened);
  EXPECT_EQ(said, QStringLiteral("Impossible d'écrire %1 : c'est un dossier.")
                      .arg(QDir::toNativeSeparators(folder.filePath(QStringLiteral("lamp.ldt")))));
  EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("lamp.ldt"))).isDir());
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList{QStringLiteral("lamp.ldt")});  // no temporary file left
}

// The first dialog opens in the user's Documents folder, not where the
// program was started; the next ones where the user last saved, the lit
// plane's too.
TEST_F(PhotometricExportTest, TheDialogOpensInDocumentsThenWhereTheUserLastSaved) {
  SetUpLamp();
  UserSettings().remove(QStringLiteral("dialogs/saveFolder"));
  QTemporaryDir home;
  ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
  const QByteArray old_home = qgetenv("HOME");
  qputenv("HOME", home.path().toLocal8Bit());
  // Windows names its Documents folder itself; elsewhere it is $HOME/Documents.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  QString opened_in;
  ASSERT_TRUE(Export([&](QFileDialog& dialog) {
    opened_in = dialog.directory().absolutePath();
    dialog.selectFile(folder.filePath(QStringLiteral("lamp.ies")));
    QMetaObject::invokeMethod(&dialog, "accept");
  }));
  qputenv("HOME", old_home);
#if !defined(Q_OS_WIN)
  EXPECT_EQ(documents, home.filePath(QStringLiteral("Documents")));
#endif
  EXPECT_EQ(opened_in, QDir(QFileInfo(documents).isDir() ? documents : QDir::homePath()).absolutePath());
  EXPECT_NE(opened_in, QDir::currentPath()) << "the folder the program started in";
  ASSERT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("lamp.ies"))));
  ASSERT_TRUE(Export([&](QFileDialog& dialog) {
    opened_in = dialog.directory().absolutePath();
    dialog.reject();
  }));
  EXPECT_EQ(opened_in, QDir(folder.path()).absolutePath());
  form().TogglePlane();
  QTimer::singleShot(0, [&] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      opened_in = dialog->directory().absolutePath();
      dialog->reject();
    }
  });
  opened_in.clear();
  form().Plane().findChild<QPushButton*>(QStringLiteral("ExportCSV"))->click();
  EXPECT_EQ(opened_in, QDir(folder.path()).absolutePath());
}

TEST_F(PhotometricExportTest, AResultOutOfDateIsRefusedBeforeAnyDialog) {
  SetUpLamp();
  form().Edit5->setText("abc");
  QTest::keyClick(form().Edit5, Qt::Key_Return);  // its message, then the marks
  ASSERT_TRUE(form().Edit8->OutOfDate());
  messages.clear();
  const bool opened = Export([](QFileDialog& dialog) { dialog.reject(); });
  EXPECT_FALSE(opened);
  EXPECT_EQ(messages, (std::vector<std::string>{"Rien à exporter\u00A0: les résultats sont périmés ou vides."}));
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}  // namespace
}  // namespace lampe::testing
