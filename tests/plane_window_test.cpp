// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// "Plan éclairé" in the real window: opened by F3 and by the form's menu,
// following every recalculation, its current row marked, its units
// switched, and what it took from out-of-date results marked as the form
// marks them.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "tests/support/form_fixture.h"
#include "numeric/exceptions.h"
#include "forms/TEdit.h"
#include "ui/cone_diagram_view.h"
#include "ui/plane_choices.h"
#include "ui/plane_window.h"

namespace lampe::testing {
namespace {

class PlaneWindowTest : public FormFixture {
 protected:
  // Docked as F3 docks it.
  PlaneWindow& Opened() {
    if (!form().PlaneShown()) form().TogglePlane();
    return form().Plane();
  }
};

QString FigureText(const PlaneWindow& plane, PlaneFigure figure) {
  return plane.Fields()[static_cast<int>(figure)]->text();
}

bool MarkedOutOfDate(const QWidget* widget) {
  return widget->accessibleDescription() == QStringLiteral("périmé") &&
         widget->palette().color(QPalette::Active, QPalette::Text) ==
             widget->palette().color(QPalette::Disabled, QPalette::Text);
}

TEST_F(PlaneWindowTest, F3OpensItAndItFollowsEveryRecalculation) {
  TForm1& f = form();
  PlaneWindow& plane = f.Plane();
  ASSERT_FALSE(f.PlaneShown());
  QTest::keyClick(&f, Qt::Key_F3);
  ASSERT_TRUE(f.PlaneShown());
  ASSERT_TRUE(plane.isVisible());
  EXPECT_EQ(plane.windowTitle(), QStringLiteral("Plan éclairé"));
  EXPECT_EQ(FigureText(plane, PlaneFigure::kDiameter), QString()) << "nothing before the first event";
  f.Edit5->setText("60");
  f.Edit6->setText("90");
  f.TrackBar2->setValue(4);
  f.TrackBar1->setValue(50);
  EXPECT_EQ(FigureText(plane, PlaneFigure::kDistance), QStringLiteral("0,3"));
  EXPECT_EQ(FigureText(plane, PlaneFigure::kDiameter), QStringLiteral("0,279784602064648"));
  EXPECT_EQ(FigureText(plane, PlaneFigure::kCentre), f.Edit9->text());
  ASSERT_EQ(plane.Table()->rowCount(), 9);
  EXPECT_EQ(plane.Table()->verticalHeaderItem(4)->text(), QStringLiteral("▶"));
  EXPECT_TRUE(plane.Table()->item(4, 1)->font().bold());
  EXPECT_FALSE(plane.Table()->item(3, 1)->font().bold());
  f.TrackBar2->setValue(6);
  EXPECT_EQ(FigureText(plane, PlaneFigure::kDistance), QStringLiteral("0,4"));
  EXPECT_EQ(plane.Table()->verticalHeaderItem(6)->text(), QStringLiteral("▶"));
  // The menu's entry closes it again.
  for (QAction* action : f.actions()) {
    if (action->text() == QStringLiteral("Plan éclairé")) action->trigger();
  }
  EXPECT_FALSE(plane.isVisible());
  EXPECT_FALSE(f.PlaneShown());
}

// The aim and the grower's light typed in the panel: their figures below
// the lit plane's and as the table's further columns; a refused aim is put
// back as it was; a wanted PPFD puts its power into the form.
TEST_F(PlaneWindowTest, TheAimAndTheGrowersLightAddTheirFiguresAndColumns) {
  TForm1& f = form();
  PlaneWindow& plane = Opened();
  plane.SetUnits(Units::kMetric);
  f.Edit5->setText("60");
  f.Edit6->setText("90");
  f.TrackBar2->setValue(8);
  f.TrackBar1->setValue(50);
  PlaneChoicesPanel& panel = *plane.ChoicesPanel();
  const auto shown = [&] {
    int count = 0;
    for (const TEdit* field : panel.FigureFields()) count += field->isVisibleTo(&plane) ? 1 : 0;
    return count;
  };
  EXPECT_EQ(shown(), 0);
  panel.AimField()->setText("35");
  QTest::keyClick(panel.AimField(), Qt::Key_Return);
  ASSERT_EQ(shown(), kAimFigures);
  EXPECT_EQ(panel.FigureFields()[0]->text(), QStringLiteral("0,409576022144496"));  // 0,5 m × cos 35°, by mpmath
  EXPECT_EQ(plane.Table()->columnCount(), kPlaneFigures + kAimFigures);
  EXPECT_EQ(plane.Table()->horizontalHeaderItem(kPlaneFigures)->text(), QStringLiteral("Hauteur de la lampe (m)"));

  panel.AimField()->setText("95");
  QTest::keyClick(panel.AimField(), Qt::Key_Return);
  EXPECT_EQ(panel.AimField()->text(), QStringLiteral("35"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Inclinaison\u00A0: «\u00A095\u00A0» n'est pas un nombre de 0 à 89 degrés.");
  EXPECT_EQ(shown(), kAimFigures);

  panel.SourceBox()->setCurrentIndex(1);  // sunlight
  emit panel.SourceBox()->activated(1);
  EXPECT_EQ(shown(), kAimFigures + kPlantFigures);
  EXPECT_NE(plane.CsvFile().find("PPFD au centre (µmol·m⁻²·s⁻¹)"), std::string::npos);
  panel.HoursField()->setText("25");
  QTest::keyClick(panel.HoursField(), Qt::Key_Return);
  EXPECT_EQ(panel.HoursField()->text(), QStringLiteral("16"));
  EXPECT_EQ(messages.size(), 2u);

  // 400 µmol·m⁻²·s⁻¹ of sunlight at the centre: the oracle's power.
  panel.TargetField(PlaneTarget::kPpfd)->setText("400");
  QTest::keyClick(panel.TargetField(PlaneTarget::kPpfd), Qt::Key_Return);
  EXPECT_EQ(f.Edit5->text(), QStringLiteral("104,82458"));
  EXPECT_EQ(messages.size(), 2u);

  // Pointing down and no light source: the panel's figures and columns go.
  panel.AimField()->setText("0");
  QTest::keyClick(panel.AimField(), Qt::Key_Return);
  panel.SourceBox()->setCurrentIndex(0);
  emit panel.SourceBox()->activated(0);
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(plane.Table()->columnCount(), kPlaneFigures);
}

TEST_F(PlaneWindowTest, TheUnitSwitchGivesFeetAndFootCandles) {
  TForm1& f = form();
  PlaneWindow& plane = Opened();
  plane.SetUnits(Units::kMetric);
  f.Edit5->setText("60");
  f.Edit6->setText("90");
  f.TrackBar2->setValue(4);
  f.TrackBar1->setValue(50);
  plane.findChild<QRadioButton*>("Imperial")->click();
  EXPECT_EQ(plane.Units(), Units::kImperial);
  EXPECT_EQ(FigureText(plane, PlaneFigure::kDistance), QStringLiteral("0,984251968503937"));
  EXPECT_EQ(FigureText(plane, PlaneFigure::kCentre), QStringLiteral("3193,77111449074"));
  EXPECT_EQ(plane.Table()->horizontalHeaderItem(0)->text(), QStringLiteral("Distance (ft)"));
  plane.findChild<QRadioButton*>("Metric")->click();
  EXPECT_EQ(plane.Table()->horizontalHeaderItem(3)->text(), QStringLiteral("Éclairement au centre (lx)"));
}

TEST_F(PlaneWindowTest, WhatItTookFromOutOfDateResultsIsMarkedUntilWrittenAgain) {
  TForm1& f = form();
  PlaneWindow& plane = Opened();
  f.TrackBar1->setValue(40);
  plane.SetWanted("500");
  f.Edit5->setText("abc");
  f.TrackBar1->setValue(41);  // the angle written, the power fails
  ASSERT_EQ(messages.size(), 1u);
  const auto& fields = plane.Fields();
  for (int i = 0; i < kPlaneFigures; ++i) {
    EXPECT_EQ(MarkedOutOfDate(fields[i]), i >= static_cast<int>(PlaneFigure::kCentre)) << i;
  }
  EXPECT_TRUE(MarkedOutOfDate(fields.back()));  // the wanted distance
  // The diagram on screen marks its figures as the fields do.
  // Dark pixels of the rows' labels, right of the beam and below the captions:
  // none where they are grey.
  const auto dark_label_pixels = [&] {
    const QImage image = plane.DiagramImage();
    int dark = 0;
    for (int y = 36; y < image.height(); ++y) {
      for (int x = 420; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 0x60;
    }
    return dark;
  };
  EXPECT_EQ(dark_label_pixels(), 0);
  EXPECT_EQ(plane.Diagram()->accessibleDescription(), QStringLiteral("périmé"));
  f.Edit5->setText("2");
  f.TrackBar1->setValue(42);
  for (const TEdit* field : fields) EXPECT_FALSE(MarkedOutOfDate(field));
  EXPECT_GT(dark_label_pixels(), 100);
  EXPECT_EQ(plane.Diagram()->accessibleDescription(), QString());
  // A wanted illuminance that is no positive number changes nothing.
  const QString distance = fields.back()->text();
  EXPECT_THROW(plane.SetWanted("-1"), Exception);
  EXPECT_EQ(plane.Wanted(), "500");
  EXPECT_EQ(fields.back()->text(), distance);
}

// A typed angle not applied contradicts the intensity, not the flux: the
// illuminances the plane takes from the intensity are out of date with it.
TEST_F(PlaneWindowTest, AnAngleTypedAndNotAppliedMarksTheIlluminances) {
  TForm1& f = form();
  PlaneWindow& plane = Opened();
  f.Edit5->setText("60");
  f.TrackBar1->setValue(40);
  f.Edit1->setText("90");
  f.UserEdited(Field::Edit1);
  ASSERT_FALSE(f.Edit7->OutOfDate());
  ASSERT_TRUE(f.Edit8->OutOfDate());
  const auto& fields = plane.Fields();
  for (int i = 0; i < kPlaneFigures; ++i) {
    EXPECT_EQ(MarkedOutOfDate(fields[i]), i >= static_cast<int>(PlaneFigure::kCentre)) << i;
  }
  f.Edit1->setText("40");  // typed back
  f.UserEdited(Field::Edit1);
  for (const TEdit* field : fields) EXPECT_FALSE(MarkedOutOfDate(field));
}

// Closed by the user with the lit plane open, the next start opens it again;
// closed with it hidden, not.
TEST_F(PlaneWindowTest, TheUsersLastCloseSaysWhetherItOpensAtStart) {
  for (const bool open : {true, false}) {
    if (form().PlaneShown() != open) form().TogglePlane();
    form().close();
    CreateForm();
    EXPECT_FALSE(form().PlaneShown());
    form().RestorePlane();
    EXPECT_EQ(form().PlaneShown(), open);
    EXPECT_EQ(form().Plane().isVisible(), open);
  }
}

}  // namespace
}  // namespace lampe::testing
