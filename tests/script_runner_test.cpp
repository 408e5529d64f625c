// The script language applied to the real form, in this process.
#include "app/script_runner.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <sstream>

#include "tests/support/form_fixture.h"

namespace lampe::testing {
namespace {

class Script : public FormFixture {
 protected:
  app::ScriptExit Run(const std::string& script) {
    std::istringstream in(script);
    output.str("");
    errors.str("");
    return app::ScriptRunner(form(), output, errors).Run(in);
  }
  std::ostringstream output, errors;
};

TEST_F(Script, PrintsTheNineFieldsInOrder) {
  EXPECT_EQ(Run("angle 30\nprint\n"), app::kScriptOk);
  EXPECT_EQ(output.str(),
            "Edit1\t30\nEdit2\t1,04719758033752\nEdit3\t0,261799395084381\nEdit4\t\n"
            "Edit5\t0,3\nEdit6\t26,666666\nEdit7\t8,00000012715657\nEdit8\t7,63943717724985\n"
            "Edit9\t30,5577487089994\n");
  EXPECT_EQ(errors.str(), "");
}

TEST_F(Script, MovesAreClampedAndRaiseOneEventOnlyWhenThePositionChanges) {
  EXPECT_EQ(Run("distance 99\n"), app::kScriptOk);  // already at 8: no event
  EXPECT_EQ(form().Edit4->Text(), "");
  EXPECT_EQ(Run("distance -4\nangle 500\n"), app::kScriptOk);
  EXPECT_EQ(form().TrackBar2->Position(), 0);
  EXPECT_EQ(form().Edit4->Text(), "10");
  EXPECT_EQ(form().Edit1->Text(), "180");
}

TEST_F(Script, KeysClicksAndTypedTexts) {
  EXPECT_EQ(Run("key TrackBar2 Left\nclick\ntype Edit5  2 \nkey TrackBar2 End\n"), app::kScriptOk);
  EXPECT_EQ(form().Edit5->Text(), " 2 ");
  EXPECT_EQ(form().Edit4->Text(), "900");
  EXPECT_EQ(form().Edit7->Text(), "53,3333320617676");
}

TEST_F(Script, WindowMessagesGoToStandardErrorAndTheScriptGoesOn) {
  EXPECT_EQ(Run("type Edit5 x\nangle 20\nangle 21\ntype Edit5 1\nangle 22\nprint\n"),
            app::kScriptOk);
  EXPECT_EQ(errors.str(),
            "error: Puissance(w)\u00A0: «\u00A0x\u00A0» n'est pas un nombre valide.\n"
            "error: Puissance(w)\u00A0: «\u00A0x\u00A0» n'est pas un nombre valide.\n");
  EXPECT_NE(output.str().find("Edit1\t22\n"), std::string::npos);
}

TEST_F(Script, MalformedLineStopsWithItsNumber) {
  EXPECT_EQ(Run("# a comment\n\nangle 20\nangle twenty\nangle 30\n"), app::kScriptMalformed);
  EXPECT_EQ(errors.str(), "script:4: expected 'angle N' with a whole number N\n");
  EXPECT_EQ(form().Edit1->Text(), "20");  // line 5 never ran
}

TEST_F(Script, ResizeAndScreenshot) {
  QTemporaryDir dir;
  const std::string file = dir.filePath("shot.png").toStdString();
  EXPECT_EQ(Run("resize 400 600\nangle 90\nscreenshot " + file + "\n"), app::kScriptOk);
  const QImage shot(QString::fromStdString(file));
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.size(), QSize(400, 600));
  EXPECT_EQ(shot.pixel(110, form().Height() / 2), form().Canvas()->Pen.color().rgb());  // the apex

  EXPECT_EQ(Run("screenshot " + dir.filePath("missing/dir/x.png").toStdString() + "\n"),
            app::kScriptFailed);
  EXPECT_NE(errors.str().find("script:1: cannot save the screenshot"), std::string::npos);
}

}  // namespace
}  // namespace lampe::testing
