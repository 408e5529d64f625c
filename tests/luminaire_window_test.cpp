// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// "Luminaire" in the real window: a photometric file dropped on the form or
// on one of its fields, the recent list, a refused file, the typed height
// and "Use in the form" with the lamp beside the cone in the lit plane.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>

#include "forms/TEdit.h"
#include "numeric/exceptions.h"
#include "tests/support/form_fixture.h"
#include "ui/save_dialog.h"
#include "ui/luminaire_window.h"
#include "ui/picture_view.h"
#include "ui/plane_window.h"

namespace lampe::testing {
namespace {

const QString kFolder = QStringLiteral(LAMPE_TEST_DATA "/luminaires/");

// What a file manager's drag carries, let go over `target`.
bool Drop(QWidget* target, const QString& path) {
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(path)});
  mime.setText(path);  // as file managers give it too: not to be typed into a field
  const QPoint at = target->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  QApplication::processEvents();
  return drop.isAccepted();
}

std::vector<QString> FieldTexts(const QWidget& window, const QString& first_caption) {
  std::vector<QString> texts;
  for (const QLineEdit* field : window.findChildren<QLineEdit*>()) {
    if (field->isReadOnly() && field->accessibleName().startsWith(first_caption)) texts.push_back(field->text());
  }
  return texts;
}

class LuminaireWindowTest : public FormFixture {
 protected:
  void SetUp() override {
    UserSettings().clear();  // no recent list of another test's
    FormFixture::SetUp();
  }
};

TEST_F(LuminaireWindowTest, AFileDroppedOnTheFormOrAFieldOpensInTheToolWindow) {
  ASSERT_TRUE(Drop(&form(), kFolder + "lm63-1986.ies"));
  LuminaireWindow& window = form().Luminaire();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Luminaire — lm63-1986.ies"));
  // The figures the scripts print (checked against the oracle there).
  EXPECT_EQ(FieldTexts(window, QStringLiteral("Flux du luminaire")), std::vector<QString>{"388,144275537536"});
  EXPECT_EQ(FieldTexts(window, QStringLiteral("Angle du faisceau, C0–C180")), std::vector<QString>{"35"});
  EXPECT_EQ(FieldTexts(window, QStringLiteral("Éclairement sous le luminaire (lx)")), std::vector<QString>{"160"});
  EXPECT_EQ(window.findChild<QTableWidget*>("LuminairePlaneTable")->rowCount(), 20);
  EXPECT_EQ(window.findChild<PictureView*>("PolarCurve")->Picture().title, "Courbe polaire de lm63-1986.ies");
  // As wide as its content, on the screen: no scrolling sideways.
  const QScrollArea* scroll = window.findChild<QScrollArea*>("LuminaireScroll");
  EXPECT_GE(scroll->viewport()->width(), scroll->widget()->minimumSizeHint().width()) << window.width();
  EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry())) << window.x() << "," << window.y();

  // On a field: the file opens, and its path is not typed into the field.
  const QString power = form().Edit5->text();
  ASSERT_TRUE(Drop(form().Edit5, kFolder + "isym1.ldt"));
  EXPECT_EQ(form().Edit5->text(), power);
  EXPECT_EQ(window.Luminaire().file_name, "isym1.ldt");
  EXPECT_FALSE(window.findChild<QLabel*>("LuminaireWarnings")->isHidden()) << "its declared LOR disagrees";

  // Not a photometric file: not taken.
  EXPECT_FALSE(Drop(&form(), kFolder + "../screen_1280x1024.json"));
  EXPECT_TRUE(messages.empty());
}

TEST_F(LuminaireWindowTest, ARefusedFileSaysWhyAndChangesNothing) {
  QTemporaryDir dir;
  const QString broken = dir.filePath("broken.ldt");
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("maker\n9\n");
  file.close();
  ASSERT_TRUE(Drop(&form(), kFolder + "lm63-1986.ies"));
  ASSERT_TRUE(Drop(&form(), broken));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind(broken.toStdString() + ": ligne 2", 0), 0u) << messages[0];
  EXPECT_EQ(form().Luminaire().Luminaire().file_name, "lm63-1986.ies");
  EXPECT_EQ(form().RecentLuminaires(), QStringList{QFileInfo(kFolder + "lm63-1986.ies").absoluteFilePath()});
}

TEST_F(LuminaireWindowTest, TheRecentListKeepsTheFiveLastFirstAndOpensThem) {
  const QStringList files{"lm63-1986.ies", "isym0.ldt", "isym1.ldt", "isym2.ldt", "isym3.ldt", "lm63-1995-half.ies",
                          "isym1.ldt"};
  for (const QString& name : files) ASSERT_TRUE(Drop(&form(), kFolder + name));
  QStringList expected;
  for (const char* name : {"isym1.ldt", "lm63-1995-half.ies", "isym3.ldt", "isym2.ldt", "isym0.ldt"}) {
    expected << QFileInfo(kFolder + name).absoluteFilePath();
  }
  EXPECT_EQ(form().RecentLuminaires(), expected);
  // The menu's list, as it is when it opens; its second entry opens that file.
  QMenu* recent = nullptr;
  for (QAction* action : form().actions()) {
    if (action->menu() != nullptr) recent = action->menu();
  }
  ASSERT_NE(recent, nullptr);
  emit recent->aboutToShow();
  ASSERT_EQ(recent->actions().size(), 5);
  EXPECT_EQ(recent->actions()[1]->text(), "lm63-1995-half.ies");
  recent->actions()[1]->trigger();
  EXPECT_EQ(form().Luminaire().Luminaire().file_name, "lm63-1995-half.ies");
}

TEST_F(LuminaireWindowTest, TheTypedHeightAndUseInTheFormSetTheLampBesideTheCone) {
  ASSERT_TRUE(Drop(&form(), kFolder + "lm63-1986.ies"));
  LuminaireWindow& window = form().Luminaire();
  auto* height = window.findChild<QLineEdit*>("LuminaireHeight");
  height->setText("zéro");
  emit height->returnPressed();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Hauteur\u00A0: «\u00A0zéro\u00A0» n'est pas un nombre plus grand que 0.");
  EXPECT_EQ(height->text(), "2,5");
  height->setText("0,4");
  emit height->returnPressed();
  // 1000 cd at 0,4 m.
  EXPECT_EQ(FieldTexts(window, QStringLiteral("Éclairement sous le luminaire (lx)")), std::vector<QString>{"6250"});
  EXPECT_EQ(window.findChild<PictureView*>("Isolux")->Picture().title,
            "Isolux de lm63-1986.ies à 0,4 m au-dessus du plan");

  window.findChild<QPushButton*>("UseLuminaire")->click();
  EXPECT_EQ(form().Edit5->text(), "20");
  EXPECT_EQ(form().Edit6->text(), "19,407213");
  EXPECT_EQ(form().Edit1->text(), "35");
  EXPECT_EQ(form().Edit4->text(), "40");
  ASSERT_TRUE(form().PlaneShown());
  PlaneWindow& plane = form().Plane();
  auto* centre = plane.findChild<TEdit*>("Beside1");
  ASSERT_NE(centre, nullptr);
  EXPECT_TRUE(centre->isVisible());
  // 1000 cd over the stored d², the single nearest 0,4² (0,160000011324883
  // m²): 6249,99955762181 lx (mpmath).
  EXPECT_EQ(centre->text(), "6249,99955762181");
  // Out of date with the cone's intensity, as the lit plane's own figures.
  form().Edit5->setText("abc");
  form().UserEdited(Field::Edit5);
  EXPECT_THROW(form().InputFieldReturnPressed(form().Edit5), Exception);
  EXPECT_TRUE(centre->OutOfDate());

  // In feet, the plane below follows the lit plane's units.
  plane.SetUnits(Units::kImperial);
  EXPECT_EQ(height->text(), "0,4");
  const QList<QLabel*> labels = window.findChildren<QLabel*>();
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                          [](const QLabel* label) { return label->text() == "Hauteur du plan (ft)"; }));
  EXPECT_EQ(FieldTexts(window, QStringLiteral("Éclairement sous le luminaire (fc)")), std::vector<QString>{"6250"});
  // Another file: nothing of the last one beside the cone.
  ASSERT_TRUE(Drop(&form(), kFolder + "isym1.ldt"));
  EXPECT_EQ(form().LuminaireInUse(), nullptr);
  EXPECT_FALSE(centre->isVisible());
}

}  // namespace
}  // namespace lampe::testing
