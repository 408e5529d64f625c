// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The script language applied to the real form, in this process.
#include "app/script_runner.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <algorithm>
#include <QTemporaryDir>
#include <sstream>

#include "numeric/exceptions.h"
#include "tests/support/fake_window.h"
#include "tests/support/form_fixture.h"

namespace lampe::testing {
namespace {

// Each test hands script text to a runner that drives the real form, then compares the exit code,
// the two captured outputs and the form's fields. The outputs are emptied for every Run, but the
// form lives on: slider positions, typed texts, units and an open luminaire pass from one Run to
// the next within a test, so the order of the calls matters. Tests that need strict mode or JSON
// build their own runner and must clear the outputs themselves. CreateForm gives a fresh form
// halfway through a test.
class Script : public FormFixture {
 protected:
  // A new runner for each call, so line numbers in messages begin again at 1 although the form
  // keeps its state.
  app::ScriptExit Run(const std::string& script) {
    output.Clear();
    errors.Clear();
    return app::ScriptRunner(form(), output, errors).Run(script);
  }
  app::StringOutput output, errors;
};

TEST_F(Script, PrintsTheNineFieldsInOrder) {
  // The angle event writes no distance, so Edit4 stays empty, though the slider's 50 cm is already
  // used: 7,639 cd / 0,5² = 30,56 lx. The flux is worked out on the stored singles of 0,3 and
  // 26,666666, which is why it ends in 8,00000012715657 and not just below 8.
  EXPECT_EQ(Run("angle 30\nprint\n"), app::kScriptOk);
  EXPECT_EQ(output.str(),
            "Edit1\t30\nEdit2\t1,04719758033752\nEdit3\t0,261799395084381\nEdit4\t\n"
            "Edit5\t0,3\nEdit6\t26,666666\nEdit7\t8,00000012715657\nEdit8\t7,63943717724985\n"
            "Edit9\t30,5577487089994\n");
  EXPECT_EQ(errors.str(), "");
}

TEST_F(Script, MovesAreClampedAndRaiseOneEventOnlyWhenThePositionChanges) {
  EXPECT_EQ(Run("distance 99\n"), app::kScriptOk);  // already at 8: no event
  // An event of the distance slider would have written "50" here, so the empty text is the proof
  // that none was raised.
  EXPECT_EQ(form().Edit4->Text(), "");
  EXPECT_EQ(errors.str(), "script:1: distance 99 is beyond 0–8; moved to 8\n");
  // The last line asks for 3 while the slider already stands at 7. It is clamped to where it is,
  // so it raises no event, yet the warning is still given.
  EXPECT_EQ(Run("distance -4\nangle 500\nangle 7\nangle 3\n"), app::kScriptOk);
  EXPECT_EQ(form().TrackBar2->Position(), 0);
  EXPECT_EQ(form().Edit4->Text(), "10");
  // Written by the move from 180 to 7; the clamped line after it adds nothing.
  EXPECT_EQ(form().Edit1->Text(), "7");
  EXPECT_EQ(errors.str(),
            "script:1: distance -4 is beyond 0–8; moved to 0\n"
            "script:2: angle 500 is beyond 7–180; moved to 180\n"
            "script:4: angle 3 is beyond 7–180; moved to 7\n");
}

TEST_F(Script, EveryKeyOnBothSliders) {
  // The steps build on one another, starting from 7 and 8. The angle slider moves by 1 with an
  // arrow and by 2 with a page key. The distance slider moves by 5 with an arrow and by 2 with a
  // page key, and stops at its ends: Up from 3 gives 0, Down from 5 gives 8.
  const struct {
    const char* line;
    int trackbar1, trackbar2;
  } steps[] = {
      {"key TrackBar1 Down", 8, 8},      {"key TrackBar1 Right", 9, 8},
      {"key TrackBar1 PageDown", 11, 8}, {"key TrackBar1 Up", 10, 8},
      {"key TrackBar1 Left", 9, 8},      {"key TrackBar1 PageUp", 7, 8},
      {"key TrackBar1 End", 180, 8},     {"key TrackBar1 Home", 7, 8},
      {"key TrackBar2 Left", 7, 3},      {"key TrackBar2 Up", 7, 0},
      {"key TrackBar2 Right", 7, 5},     {"key TrackBar2 Down", 7, 8},
      {"key TrackBar2 PageUp", 7, 6},    {"key TrackBar2 PageDown", 7, 8},
      {"key TrackBar2 Home", 7, 0},      {"key TrackBar2 End", 7, 8},
  };
  // Both positions are compared after each key, so a key that moved the other slider would show at
  // once.
  for (const auto& step : steps) {
    ASSERT_EQ(Run(std::string(step.line) + "\n"), app::kScriptOk) << step.line;
    EXPECT_EQ(form().TrackBar1->Position(), step.trackbar1) << step.line;
    EXPECT_EQ(form().TrackBar2->Position(), step.trackbar2) << step.line;
  }
  // Position 0 is 10 cm and each position adds 5 cm on this scale, so position 8 is 50 cm.
  EXPECT_EQ(form().Edit4->Text(), "50");
  EXPECT_EQ(form().Edit1->Text(), "7");
  EXPECT_TRUE(messages.empty());
}

TEST_F(Script, EnterTakesATypedValueAndPressesTheButton) {
  // Typing alone recalculates nothing; Enter does, and unlike an angle move it also writes the
  // distance. The flux is 2 × 26,666666 = 53,333332, with the digits of the single.
  EXPECT_EQ(Run("type Edit5 2\nenter Edit5\nprint\n"), app::kScriptOk);
  EXPECT_NE(output.str().find("Edit4\t50\nEdit5\t2\nEdit6\t26,666666\nEdit7\t53,3333320617676\n"),
            std::string::npos)
      << output.str();
  // Enter on a result field is accepted too and gives no error.
  EXPECT_EQ(Run("enter Button1\nenter Edit9\n"), app::kScriptOk);
  EXPECT_EQ(form().Edit4->Text(), "100");  // the button switched to the one-metre scale
}

TEST_F(Script, AFailingInputThenADistanceMove) {
  // The script still ends with kScriptOk: a message from the window does not count as a failure
  // unless the runner is strict.
  EXPECT_EQ(Run("type Edit6 abc\ndistance 2\nprint\n"), app::kScriptOk);
  EXPECT_EQ(errors.str(),
            "error: Efficacité lumineuse(lm/W)\u00A0: «\u00A0abc\u00A0» n'est pas un nombre valide.\n");
  // The core on the fake window, given the same actions.
  FakeWindow core;
  // The bad text goes in without an event, as `type` does, so the single failure comes from the
  // move that follows.
  core[Field::Edit6] = "abc";
  // The core throws where the real form turns the exception into a message. The fields written
  // before the throw keep their new texts, and those are what is compared below.
  EXPECT_THROW(core.MoveTrackBar2(2), EConvertError);
  // Rebuilds the layout of `print`, a name, a tab and the text for each of the nine fields, so a
  // partly finished recalculation must match field by field.
  std::string expected;
  for (int number = 1; number <= 9; ++number) {
    expected += "Edit" + std::to_string(number) + '\t' + core.texts[number - 1] + '\n';
  }
  EXPECT_EQ(output.str(), expected);
  // The distance is written before the efficacy is read, so it survives the failure; the flux
  // comes after it and stays empty.
  EXPECT_EQ(form().Edit4->Text(), "20");
  EXPECT_EQ(form().Edit7->Text(), "");
}

// The box is clicked only when the line asks for the other state, so a line
// that repeats the state raises nothing.
TEST_F(Script, ConeOnAndOffClickTheBoxOnlyToChangeIt) {
  // The box starts cleared, so `cone off` has nothing to change here.
  EXPECT_EQ(Run("angle 50\ncone off\n"), app::kScriptOk);
  EXPECT_EQ(form().Edit4->Text(), "");  // nothing recalculated: no distance written
  EXPECT_EQ(Run("cone on\n"), app::kScriptOk);
  EXPECT_TRUE(form().CheckBox1->Checked());
  EXPECT_EQ(form().Edit4->Text(), "50");
  // The exact cone: 2π × (1 − cos 25°) = 0,5887 sr for an angle of 50°.
  EXPECT_EQ(form().Edit2->Text(), "0,588685541751415");  // as the oracle has it
  // Emptied by hand as a marker: a recalculation would write "50" back, so a text still empty
  // after the repeated `cone on` shows that no click took place.
  form().Edit4->SetText("");
  EXPECT_EQ(Run("cone on\n"), app::kScriptOk);
  EXPECT_EQ(form().Edit4->Text(), "");
  EXPECT_EQ(Run("cone off\n"), app::kScriptOk);
  EXPECT_FALSE(form().CheckBox1->Checked());
  // The approximate formula is twice the angle in radians: 2 × 0,87266 = 1,74533 for 50°.
  EXPECT_EQ(form().Edit2->Text(), "1,74532926082611");
  EXPECT_TRUE(messages.empty());
}

TEST_F(Script, CopyWritesWhatTheClipboardWouldHold) {
  EXPECT_EQ(Run("angle 30\ncopy\n"), app::kScriptOk);
  // The copy uses the captions where `print` uses the field names, and adds two lines for the
  // choices, the scale and the cone. The distance is blank for the same reason as in `print`: no
  // event has written it.
  EXPECT_EQ(output.str(),
            "Angle d'ouverture(°)\t30\nAngle solide(sr)\t1,04719758033752\nSurface(m²)\t0,261799395084381\n"
            "Distance (cm)\t\nPuissance(w)\t0,3\nEfficacité lumineuse(lm/W)\t26,666666\n"
            "Flux lumineux(lm)\t8,00000012715657\nIntensité lumineux(cd)\t7,63943717724985\n"
            "Eclairement (lux)\t30,5577487089994\nÉchelle\t10 à 50 cm\ncône exact\tnon\n");
  EXPECT_EQ(form().TrackBar1->Position(), 30);  // copying moves nothing
}

TEST_F(Script, KeysClicksAndTypedTexts) {
  // One space ends the field's name and the rest of the line is the text, so the two spaces before
  // the 2 leave one in the field and the trailing one is kept as well.
  EXPECT_EQ(Run("key TrackBar2 Left\nclick\ntype Edit5  2 \nkey TrackBar2 End\n"), app::kScriptOk);
  EXPECT_EQ(form().Edit5->Text(), " 2 ");
  // After the click the slider is on the one-metre scale, whose far end is 900 cm.
  EXPECT_EQ(form().Edit4->Text(), "900");
  // The spaces kept in the field do not hinder the reading of the number: the flux is that of 2 W.
  EXPECT_EQ(form().Edit7->Text(), "53,3333320617676");
}

TEST_F(Script, WindowMessagesGoToStandardErrorAndTheScriptGoesOn) {
  // Two messages for one bad text, because each of the two angle moves recalculates and fails.
  // Typing 1 raises nothing by itself; the next move then succeeds.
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
  // The size and the pixel below mean nothing on a null image, so the test stops here if the file
  // could not be read.
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.size(), QSize(400, 600));
  EXPECT_EQ(shot.pixel(110, form().Height() / 2), form().Canvas()->Pen.color().rgb());  // the apex

  // The line is well formed but cannot be carried out, so the exit is kScriptFailed and not
  // kScriptMalformed.
  EXPECT_EQ(Run("screenshot " + dir.filePath("missing/dir/x.png").toStdString() + "\n"),
            app::kScriptFailed);
  // The text on either side of the path is compared without the path itself, so the test does not
  // depend on how the message writes it.
  EXPECT_NE(errors.str().find("script:1: Impossible d'écrire "), std::string::npos) << errors.str();
  EXPECT_NE(errors.str().find(" : le dossier n'existe pas."), std::string::npos) << errors.str();
}

TEST_F(Script, ScreenshotsAreInTheFormatTheirSuffixNames) {
  QTemporaryDir dir;
  const struct {
    const char* name;
    // The first bytes that mark each format, so the content is checked and not just the name.
    // "a.JPG" shows that the suffix may be in capitals.
    QByteArray starts_with;
  } files[] = {{"a.png", "\x89PNG"}, {"a.JPG", "\xff\xd8\xff"}, {"a.jpeg", "\xff\xd8\xff"}, {"a.bmp", "BM"}};
  for (const auto& file : files) {
    const QString path = dir.filePath(file.name);
    ASSERT_EQ(Run("screenshot " + path.toStdString() + "\n"), app::kScriptOk) << file.name;
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << file.name;
    EXPECT_TRUE(written.readAll().startsWith(file.starts_with)) << file.name;
  }
  // An unknown suffix, none at all, and a known one that is not the last: in "a.png.txt" the final
  // suffix decides.
  for (const char* refused : {"a.xyz", "a", "a.png.txt"}) {
    const QString path = dir.filePath(refused);
    EXPECT_EQ(Run("screenshot " + path.toStdString() + "\n"), app::kScriptFailed) << refused;
    const std::string said = errors.str();
    EXPECT_EQ(said.rfind("script:1: cannot save '" + path.toStdString() +
                         "': its suffix names no image format", 0),
              0u)
        << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
    // The refusal comes before anything is created, so no empty file is left under the refused
    // name.
    EXPECT_FALSE(QFile::exists(path)) << refused;
  }
}

// A luminaire's file opened by a script: its figures in each format, the
// plane below at a height in the locale's form, a refusal that names the
// file and its line and leaves the form as it was.
// The aimed lamp's and the grower's lines follow the lit plane's own, in
// their order; a bad aim, source or photoperiod is one message, changes
// nothing and counts for --strict; aim 0 and plants off take them away.
TEST_F(Script, AimsTheLampAndLightsAGrowersPlants) {
  ASSERT_EQ(Run("angle 50\ndistance 8\nplane\n"), app::kScriptOk);
  const std::string plain = output.str();
  ASSERT_EQ(Run("aim 35\nplants hps\nplane\n"), app::kScriptOk);
  const std::string chosen = output.str();
  // The lit plane's own lines must come first and unchanged, so whatever reads them by position
  // still finds them when an aim or a source is chosen.
  ASSERT_EQ(chosen.substr(0, plain.size()), plain);
  std::vector<std::string> captions;
  std::istringstream lines(chosen.substr(plain.size()));
  // Keeps what stands before the tab. Ten lines belong to the aim and eight to the plants, the
  // last two of which are at the aimed point.
  for (std::string line; std::getline(lines, line);) captions.push_back(line.substr(0, line.find('\t')));
  EXPECT_EQ(captions, (std::vector<std::string>{
                          "Hauteur de la lampe (m)", "Point visé\u00A0: distance au pied (m)",
                          "Éclairement au point visé (lx)", "Bord proche\u00A0: distance au pied (m)",
                          "Éclairement au bord proche (lx)", "Bord lointain\u00A0: distance au pied (m)",
                          "Éclairement au bord lointain (lx)", "Longueur de la tache visée (m)",
                          "Largeur de la tache visée (m)", "Surface de la tache visée (m²)",
                          "PPFD au centre (µmol·m⁻²·s⁻¹)", "PPFD au bord (µmol·m⁻²·s⁻¹)",
                          "PPFD moyenne (µmol·m⁻²·s⁻¹)", "DLI au centre (mol·m⁻²·j⁻¹)",
                          "DLI au bord (mol·m⁻²·j⁻¹)", "DLI moyenne (mol·m⁻²·j⁻¹)",
                          "PPFD au point visé (µmol·m⁻²·s⁻¹)", "DLI au point visé (mol·m⁻²·j⁻¹)"}));

  // Six bad lines: an aim past 89, a negative one, one with a fraction, an unknown source, then
  // photoperiods of 0 and of 24,5 hours. In the last the source 0,02 is a plain number.
  const std::string bad = "aim 90\naim -1\naim 35.5\nplants moon\nplants sun 0\nplants 0,02 24,5\nplane\n";
  output.Clear();
  errors.Clear();
  app::ScriptSettings strict;
  strict.strict = true;
  EXPECT_EQ(app::ScriptRunner(form(), output, errors, strict).Run(bad), app::kScriptShowedMessage);
  // Strict mode changes the exit code but does not stop the script: the final `plane` still runs
  // and prints the aim of 35° and the source set before.
  EXPECT_EQ(output.str(), chosen);
  const std::string said = errors.str();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 6) << said;
  EXPECT_EQ(errors.str().rfind("error: Inclinaison\u00A0: «\u00A090\u00A0» n'est pas un nombre de 0 à 89 degrés.\n", 0),
            0u);

  // Beyond the horizon, in feet; then JSON, its stale figures those of the intensity.
  ASSERT_EQ(Run("units imperial\naim 89\nplane\n"), app::kScriptOk);
  // With a beam of 50° the far edge lies at 89 + 25 = 114° from the vertical, past the horizontal,
  // so it never meets the plane: its distance is infinite and its illuminance 0.
  EXPECT_NE(output.str().find("Bord lointain\u00A0: distance au pied (ft)\t∞\n"), std::string::npos);
  EXPECT_NE(output.str().find("Éclairement au bord lointain (fc)\t0\n"), std::string::npos);
  const std::string in = "units metric\naim 35\ntype Edit5 x\nangle 50\nplane\nplane table\n";
  output.Clear();
  app::ScriptSettings json;
  json.format = OutputFormat::kJson;
  ASSERT_EQ(app::ScriptRunner(form(), output, errors, json).Run(in), app::kScriptOk);
  // `plane` and `plane table` each print one object on its own line; this takes the first and the
  // rest is looked at below.
  const std::string object = output.str().substr(0, output.str().find('\n'));
  for (const char* key : {"distance", "centre", "height", "aimed_spot_area", "ppfd_centre", "dli_mean", "dli_aim"}) {
    EXPECT_NE(object.find("\"" + std::string(key) + "\":\""), std::string::npos) << key;
  }
  // The power "x" is no number, so the figures taken from the intensity are listed as stale.
  // Distances and sizes depend on the geometry alone and are absent from the list.
  EXPECT_NE(object.find("\"stale\":[\"centre\",\"edge\",\"mean\",\"aim_illuminance\",\"near_illuminance\","
                        "\"far_illuminance\",\"ppfd_centre\""),
            std::string::npos)
      << object;
  EXPECT_EQ(output.str().substr(object.size() + 1).rfind("{\"rows\":[{\"distance\":\"0,1\",", 0), 0u);

  // The lit plane's SVG: its diagram, and the aimed lamp's drawing below it while aimed.
  QTemporaryDir dir;
  const std::string svg = dir.filePath("plane.svg").toStdString();
  // Reads the file afresh at each call, since the second export writes over the first.
  const auto svg_file = [&] {
    QFile file(QString::fromStdString(svg));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
  };
  // A valid power and Enter clear the stale figures left by the "x" above before the drawing is
  // made.
  ASSERT_EQ(Run("type Edit5 60\nenter Edit5\naim 35\nexport svg " + svg + "\n"), app::kScriptOk) << errors.str();
  std::string drawn = svg_file();
  EXPECT_NE(drawn.find("<title>La lampe inclinée et sa tache</title>"), std::string::npos);
  EXPECT_NE(drawn.find("<svg y=\"460.0\" xmlns="), std::string::npos);
  // The aim is restored after the export because the checks that follow go on with the same form.
  ASSERT_EQ(Run("aim 0\nexport svg " + svg + "\naim 35\n"), app::kScriptOk);
  drawn = svg_file();
  EXPECT_EQ(drawn.find("La lampe inclinée"), std::string::npos);
  EXPECT_EQ(drawn.rfind("<?xml", 0), 0u);

  // Backwards: the power for a PPFD wanted at the centre (the oracle's first
  // plane target), then refusals that change nothing.
  ASSERT_EQ(Run("units metric\ntype Edit6 90\nenter Edit6\nangle 50\ndistance 8\nplants sun\n"
                "target ppfd 400\n"),
            app::kScriptOk);
  EXPECT_EQ(form().Edit5->Text(), "104,82458");
  // Three messages from five lines: `plants off` and `aim 0` are valid, and each takes away what
  // the target after it needs.
  EXPECT_EQ(Run("target dli 0\nplants off\ntarget ppfd 400\naim 0\ntarget aim 10\n"), app::kScriptOk);
  EXPECT_EQ(form().Edit5->Text(), "104,82458");
  EXPECT_EQ(errors.str(),
            "error: DLI voulue\u00A0: «\u00A00\u00A0» n'est pas un nombre plus grand que 0.\n"
            "error: PPFD voulue\u00A0: aucune source de lumière n'est choisie.\n"
            "error: Éclairement voulu au point visé\u00A0: la lampe n'est pas inclinée.\n");

  ASSERT_EQ(Run("type Edit5 60\nangle 50\nplane\naim 0\nplants off\nplane\n"), app::kScriptOk);
  const std::string both = output.str();
  ASSERT_EQ(Run("plane\n"), app::kScriptOk);
  // `both` holds two printings, so the last one is cut from its end by length and compared with a
  // plane printed on its own.
  EXPECT_EQ(both.substr(both.size() - output.str().size()), output.str());
  EXPECT_EQ(output.str().find("PPFD"), std::string::npos);
}

TEST_F(Script, OpensALuminaireAndPrintsItsFigures) {
  const std::string folder = std::string(LAMPE_TEST_DATA) + "/luminaires/";
  // At 2,5 m the lamp's 1000 cd give 1000 / 2,5² = 160 lx straight below, the figure looked for in
  // the summary and in the table's first row.
  ASSERT_EQ(Run("open " + folder + "lm63-1986.ies\nluminaire\nluminaire plane 2,5\n"), app::kScriptOk) << errors.str();
  const std::string out = output.str();
  EXPECT_EQ(out.rfind("Flux du luminaire (lm)\t388,144275537536\nFlux vers le bas, 0 à 90° (lm)\t388,144275537536\n", 0),
            0u)
      << out;
  EXPECT_NE(out.find("Flux des lampes (lm)\t1000\nRendement (LOR)\t0,388144275537536\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Éclairement sous le luminaire (lx)\t160\n"), std::string::npos) << out;
  EXPECT_NE(out.find("C (°)\tγ (°)\tÉcart (m)\tÉclairement (lx)\n0\t0\t0\t160\n"), std::string::npos) << out;
  EXPECT_EQ(errors.str(), "");
  // In the lit plane's imperial units the height is in feet: the same
  // figures, under captions in ft and fc.
  ASSERT_EQ(Run("open " + folder + "lm63-1986.ies\nunits imperial\nluminaire plane 2,5\n"), app::kScriptOk)
      << errors.str();
  EXPECT_EQ(output.str().rfind("Éclairement sous le luminaire (fc)\t160\n", 0), 0u) << output.str();
  EXPECT_NE(output.str().find("C (°)\tγ (°)\tÉcart (ft)\tÉclairement (fc)\n0\t0\t0\t160\n"), std::string::npos);
  // The units belong to the form and outlast the script, so they are put back for the checks
  // below.
  ASSERT_EQ(Run("units metric\n"), app::kScriptOk);

  // JSON: one object, the figures not defined left out.
  const std::string in = "open " + folder + "lm63-2019-uplight-absolute.ies\nluminaire\n";
  output.Clear();
  errors.Clear();
  app::ScriptSettings json;
  json.format = OutputFormat::kJson;
  ASSERT_EQ(app::ScriptRunner(form(), output, errors, json).Run(in), app::kScriptOk);
  const std::string object = output.str();
  EXPECT_EQ(object.rfind("{\"flux\":\"970,353755551324\",\"flux_down\":\"0\",", 0), 0u) << object;
  EXPECT_EQ(object.find("\"lor\""), std::string::npos) << object;
  EXPECT_NE(object.find("\"warnings\":[]}\n"), std::string::npos) << object;

  // Refused whole, with its line; the form unchanged; the script stops with 1.
  QTemporaryDir dir;
  const std::string broken = dir.filePath("broken.ies").toStdString();
  QFile file(QString::fromStdString(broken));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("IESNA:LM-63-2002\n[LUMINAIRE] x\nTILT=NONE\n1 1000 1\n3 1 x 2 0 0 0\n");
  file.close();
  const std::string before = form().Edit5->Text();
  // The first file opens with a warning, since its declared LOR is more than 1 % off, and the
  // script goes on. The second is refused and stops it, so `print` never runs and the output stays
  // empty.
  EXPECT_EQ(Run("open " + folder + "isym1.ldt\nopen " + broken + "\nprint\n"), app::kScriptFailed);
  EXPECT_EQ(errors.str(), "script:1: Le LOR annoncé, 45.4\u00A0%, s'écarte de plus de 1\u00A0% de celui calculé, "
                          "46,2254285529178\u00A0%.\nscript:2: " + broken +
                          ": ligne 5\u00A0: «\u00A0x\u00A0» n'est pas un nombre.\n");
  EXPECT_EQ(output.str(), "");
  EXPECT_EQ(form().Edit5->Text(), before);
  // The file before the refused one stays open.
  EXPECT_EQ(Run("luminaire plane 2.5\n"), app::kScriptFailed);
  EXPECT_EQ(errors.str(), "script:1: expected 'luminaire plane H' with a height H greater than 0, written with ',': "
                          "'2.5'\n");
  // A new form has no luminaire open, so each of the three commands fails for that reason.
  CreateForm();
  for (const char* command : {"luminaire\n", "use\n", "export polar svg x.svg\n"}) {
    EXPECT_EQ(Run(command), app::kScriptFailed) << command;
    EXPECT_EQ(errors.str(), "script:1: no luminaire is open: 'open FILE' first\n") << command;
  }
}

// "Use in the form": the file's watts and efficacy in the form, the angle
// nearest its beam, the distance nearest the height; the lit plane then
// sets the lamp beside the cone.
TEST_F(Script, PutsTheLuminaireIntoTheFormAndBesideTheCone) {
  const std::string folder = std::string(LAMPE_TEST_DATA) + "/luminaires/";
  // The 1986 spot: 20 W, 388,144275537536 lm, a beam of 35°; 1000 cd below.
  ASSERT_EQ(Run("open " + folder + "lm63-1986.ies\nluminaire plane 0,3\nuse\nplane\n"), app::kScriptOk)
      << errors.str();
  EXPECT_EQ(errors.str(), "");
  EXPECT_EQ(form().Edit5->Text(), "20");
  // 388,144 lm / 20 W = 19,407 lm/W.
  EXPECT_EQ(form().Edit6->Text(), "19,407213");  // the shortest single of 19,4072137768768
  EXPECT_EQ(form().TrackBar1->Position(), 35);
  // The height of 0,3 m is a position of the fine scale, 30 cm, so it is met exactly.
  EXPECT_EQ(form().Edit4->Text(), "30");
  const std::string out = output.str();
  // 1000 cd over the stored d², the single nearest 0,3 m squared
  // (0,0900000035762787 m²): 11111,1106695952 lx under it (mpmath).
  EXPECT_NE(out.find("Luminaire, éclairement au centre (lx)\t11111,1106695952\n"), std::string::npos) << out;
  // Only the first digits are compared at the edge, and just the captions of the two ratios.
  EXPECT_NE(out.find("Luminaire, éclairement au bord (lx)\t48"), std::string::npos) << out;
  EXPECT_NE(out.find("Luminaire / cône, au centre\t"), std::string::npos) << out;
  EXPECT_NE(out.find("Luminaire / cône, au bord\t"), std::string::npos) << out;

  // A height beyond the fine scale takes the other; the form says where it stopped.
  ASSERT_EQ(Run("luminaire plane 2,5\nuse\n"), app::kScriptOk) << errors.str();
  // 250 cm lies midway between 200 and 300 on the coarse scale; the farther position is taken.
  EXPECT_EQ(form().Edit4->Text(), "300");

  // A file without the input watts cannot go into the form: nothing changes.
  CreateForm();
  QTemporaryDir dir;
  QFile file(dir.filePath("no-watts.ies"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The third value of the line "1 1 0" is the input watts in this format; at 0 there is no power
  // to put into the form and no efficacy to work out.
  file.write("IESNA:LM-63-2002\nTILT=NONE\n1 1000 1 3 1 1 2 0 0 0\n1 1 0\n0 10 20\n0\n100 50 0\n");
  file.close();
  const std::string before = form().Edit5->Text();
  EXPECT_EQ(Run("open " + file.fileName().toStdString() + "\nuse\n"), app::kScriptFailed);
  EXPECT_EQ(errors.str(), "script:2: Le fichier ne donne pas la puissance du luminaire\u00A0: il ne peut pas aller "
                          "dans le formulaire.\n");
  EXPECT_EQ(form().Edit5->Text(), before);
  EXPECT_EQ(form().LuminaireInUse(), nullptr);
}

TEST_F(Script, ExportsTheLuminairesPictures) {
  QTemporaryDir dir;
  const std::string folder = std::string(LAMPE_TEST_DATA) + "/luminaires/";
  const QString polar = dir.filePath("polar.svg"), isolux = dir.filePath("isolux.png");
  ASSERT_EQ(Run("open " + folder + "lm63-1986.ies\nluminaire plane 3\nexport polar svg " + polar.toStdString() +
                "\nexport isolux png " + isolux.toStdString() + "\n"),
            app::kScriptOk)
      << errors.str();
  QFile svg(polar);
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QByteArray text = svg.readAll();
  EXPECT_TRUE(text.startsWith("<?xml")) << text.left(100).toStdString();
  EXPECT_TRUE(text.contains("<title>Courbe polaire de lm63-1986.ies</title>"));
  const QImage image(isolux);
  EXPECT_EQ(image.size(), QSize(560, 640));
  // A format that is not offered makes the line malformed, even with a luminaire open.
  EXPECT_EQ(Run("export polar pdf x.pdf\n"), app::kScriptMalformed);
}

}  // namespace
}  // namespace lampe::testing
