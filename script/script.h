// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <variant>

// The script language of `lampe --script`, one command per line. Parsing is
// separate from running it, and knows nothing of the window.
namespace script {

enum class ScriptKey { Left, Right, Up, Down, PageUp, PageDown, Home, End };

// A move to `position`; `asked` is the number as the line wrote it, which a
// number beyond an int's range (held at INT_MAX or INT_MIN) still says.
struct MoveAngle { int position; std::string asked; };
struct MoveDistance { int position; std::string asked; };
struct Click {};
struct SetCone { bool on; };  // "cône exact" checked or not, as a click would
struct TypeText { int field; std::string text; };  // field: 1 ... 9 for Edit1 ... Edit9
struct PressKey { std::string control; ScriptKey key; };
struct PressEnter { std::string control; };  // Return, with the control focused
struct Resize { int width; int height; };
struct Screenshot { std::string file; };
struct Print {};
struct Copy {};  // writes what "Copier les résultats" puts on the clipboard
struct ShowPlane { bool table; };  // "plane": the lit plane's figures; "plane table": the cone table
struct SetUnits { bool imperial; };
struct SetTarget { std::string text; };  // the wanted illuminance, as typed
struct SetAim { std::string degrees; };  // as typed
// "target ppfd|dli|aim X": the power for a wanted figure of the lit plane.
struct SolvePlane { std::string target; std::string wanted; };
// A light source's key or a factor, and the photoperiod in hours, as typed;
// `off` for none.
struct SetPlants { bool on; std::string source; std::string hours; };
// csv, svg or png: the cone table or diagram; ies or ldt: the lamp as a
// photometric file; with `picture` "polar" or "isolux", svg or png: the
// luminaire's polar curve or its isolux lines
struct Export { std::string format; std::string file; std::string picture; };
struct Skip {};  // a blank line or a comment
// A measured luminaire's photometric file (IES or EULUMDAT), then its figures,
// or those of the plane `height` below it (a number as the locale writes it).
struct OpenLuminaire { std::string file; };
struct ShowLuminaire { bool plane; std::string height; };
struct UseLuminaire {};  // the luminaire's lamp into the form, beside the cone

using ScriptCommand =
    std::variant<Skip, MoveAngle, MoveDistance, Click, SetCone, TypeText, PressKey, PressEnter,
                 Resize, Screenshot, Print, Copy, ShowPlane, SetUnits, SetTarget, SetAim, SetPlants, SolvePlane, Export,
                 OpenLuminaire, ShowLuminaire, UseLuminaire>;

inline constexpr int kMaxClientSide = 10000;

struct ParsedLine {
  ScriptCommand command;
  std::string error;  // what is wrong with a malformed line, else empty
};

ParsedLine ParseScriptLine(std::string_view line);

// What a move beyond a slider's range says: "distance 30 is beyond 0–8; moved to 8".
std::string ClampNote(std::string_view verb, std::string_view asked, int low, int high, int moved_to);

}  // namespace script
