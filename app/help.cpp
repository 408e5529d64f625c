// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "app/help.h"

#include <QCoreApplication>
#include <QLocale>

#include "forms/translations.h"

namespace app {

// The help, in the language of the program's texts; each block is one
// message for the translators, the options and the script's words left as
// they are typed.
namespace {

#if defined(_WIN32)
// On Windows the settings and the manual are Windows' own.
constexpr const char* kSettings = QT_TRANSLATE_NOOP(
    "Help",
    "Les nombres prennent le séparateur décimal des paramètres régionaux de Windows\n"
    "(Région, Format), et les textes la langue d'affichage de Windows : français,\n"
    "anglais ou allemand.\n");
// A namespace-scope constant is not translated where it stands: QT_TRANSLATE_NOOP marks the text
// for extraction and yields it unchanged, and HelpText looks it up later. This text differs from
// the one in HelpText's other branch in leaving out -display and the qt6options page, so a change
// to what they share has to be made in both.
constexpr const char* kQtOptions = QT_TRANSLATE_NOOP(
    "Help",
    "Les options propres à Qt sont prises comme dans tout programme Qt : -platform\n"
    "NOM, -style NOM, -stylesheet FICHIER, -reverse, -qwindowgeometry GÉOMÉTRIE et\n"
    "les autres (voir la documentation de Qt). Avec --script la fenêtre est\n"
    "toujours hors écran, et -platform y est ignorée.\n");
// The doubled backslash prints as one. %ERRORLEVEL% comes out as typed: the text is never used as
// a format string, and translate() fills in %n only when it is given a count, so percent signs
// need no escaping here or in a translation.
constexpr const char* kManual = QT_TRANSLATE_NOOP(
    "Help",
    "Manuel : manual\\lampe.fr.html dans le dossier de lampe ; exemples de scripts\n"
    "dans son dossier examples. Dans une invite de commandes, lampe attend la fin du\n"
    "programme et met son code de retour dans %ERRORLEVEL%.\n");
#endif

}  // namespace

// Looks every block up at the time of the call, so the language has to be in use before;
// HelpInUsersLanguage sees to that. A block without a translation comes out in its French source
// rather than being left out. The line breaks and columns are those of the texts themselves:
// nothing wraps them again, so a translation has to keep its own lines short.
std::string HelpText() {
  // The extraction tool does not follow a text through this parameter, which is why each one
  // passed in is wrapped in QT_TRANSLATE_NOOP, here or at its constant. A bare literal would
  // compile and print, but stay French in every language.
  const auto block = [](const char* source) {
    // The context has to equal the one given to the macro, and the French text itself is the key:
    // changing even a comma loses the translation until the translation files follow. Source and
    // result are both UTF-8, so signs such as é, ∞ and µ survive.
    return QCoreApplication::translate("Help", source).toStdString();
  };
  // The two solid angles named here can lie far apart. At 60° the model gives 2 × 1.047 = 2.094 sr
  // and the exact cone 2π(1 − cos 30°) = 0.842 sr; at 180° both give 2π, about 6.283 sr.
  const auto introduction = block(QT_TRANSLATE_NOOP(
      "Help",
      "Usage : lampe [--script FICHIER] [--format=tsv|csv|json] [--strict] [OPTION-QT...]\n"
      "Photométrie du cône de lumière d'une lampe : réglez l'angle d'ouverture et la\n"
      "distance, tapez la puissance et l'efficacité lumineuse, lisez l'angle solide,\n"
      "la surface éclairée, le flux, l'intensité et l'éclairement. L'angle solide est\n"
      "celui du modèle du programme, deux fois l'angle en radians, ou, la case\n"
      "« cône exact » cochée, celui du cône exact, 2π(1 − cos(θ/2)).\n"));
#if defined(_WIN32)
  // Both branches define the same three names, settings, qt_options and manual, so the return
  // below joins them without a condition of its own. Another part that depends on the system needs
  // a value in each branch, even if an empty one.
  const auto settings = block(kSettings);
  const auto qt_options = block(kQtOptions);
  // The blank line belongs to this value and not to the joined text: where manual is empty, the
  // help then ends with the exit statuses and no stray blank line.
  const auto manual = "\n" + block(kManual);
#else
  // Numbers and texts can follow different variables, listed here in order of precedence. With
  // LC_NUMERIC=de_DE.UTF-8, LANG=en_US.UTF-8 and the others unset, the decimal separator is a
  // comma while the texts are English.
  const auto settings = block(QT_TRANSLATE_NOOP(
      "Help",
      "Les nombres prennent le séparateur décimal des paramètres régionaux de\n"
      "l'utilisateur (LC_ALL, LC_NUMERIC, LANG), et les textes sa langue (LANGUAGE,\n"
      "LC_ALL, LC_MESSAGES, LANG) : français, anglais ou allemand.\n"));
  // The last sentence rests on RunScript, which appends -platform offscreen to the user's own Qt
  // options. From -platform xcb Qt reads -platform xcb -platform offscreen and takes the last one;
  // -display then has no X connection to apply to. If RunScript changes this, both versions of
  // this text must change.
  const auto qt_options = block(QT_TRANSLATE_NOOP(
      "Help",
      "Les options propres à Qt sont prises comme dans tout programme Qt : -platform\n"
      "NOM, -display ÉCRAN, -style NOM, -stylesheet FICHIER, -reverse,\n"
      "-qwindowgeometry GÉOMÉTRIE et les autres (voir qt6options(7)). Avec --script\n"
      "la fenêtre est toujours hors écran, et -platform et -display y sont ignorées.\n"));
  const std::string manual;
#endif
  // Each block ends with its own line break, and a translation that drops it would run into the
  // next block. The added line breaks make the blank lines between sections. The three blocks of
  // script commands have none between them: the second and third begin with an indented command,
  // so they read as one list, and the paragraph on messages follows directly. Being plain text,
  // the list does not follow the code: a new script command, range or exit status has to be
  // written here too, such as the 2 that main returns for a command line it cannot read.
  return introduction + settings + "\n" +
         block(QT_TRANSLATE_NOOP(
             "Help",
             "Options :\n"
             "  --script FICHIER  faire tourner la fenêtre sans écran et appliquer les lignes\n"
             "                 de FICHIER (- pour l'entrée standard) à ses contrôles\n"
             "  --format=F     la forme de print, copy, plane et plane table : tsv (séparé\n"
             "                 par des tabulations, par défaut), csv (RFC 4180, une ligne\n"
             "                 d'en-tête des légendes, « ; » entre les colonnes là où le\n"
             "                 séparateur décimal est la virgule ; print et copy) ou json\n"
             "                 (un objet par commande, aux clés des noms des contrôles ou\n"
             "                 des valeurs du plan, avec \"stale\")\n"
             "  --strict       un script qui a montré un message se termine avec 3\n"
             "  --help         afficher cette aide et quitter\n"
             "  --version      afficher la version et quitter\n")) +
         qt_options + "\n" +
         block(QT_TRANSLATE_NOOP(
             "Help",
             "Lignes de script :\n"
             "  angle N              amener le curseur de l'angle à N (7 à 180)\n"
             "  distance N           amener le curseur de la distance à N (0 à 8)\n"
             "  click                cliquer sur « change l'echelle »\n"
             "  cone on|off          cocher ou décocher « cône exact » comme un clic (rien\n"
             "                       ne se passe quand elle l'est déjà)\n"
             "  type CHAMP TEXTE     remplacer le texte de Edit1 ... Edit9 par TEXTE\n"
             "  enter CONTRÔLE       appuyer sur Entrée dans Edit1 ... Edit9 ou sur\n"
             "                       Button1 : dans Edit1 et Edit4 le curseur va à l'angle\n"
             "                       ou à la distance tapés ; dans Edit2 (angle solide) et\n"
             "                       Edit3 (surface) à la position dont la valeur est la\n"
             "                       plus proche ; dans Edit5 et Edit6 tout est recalculé ;\n"
             "                       dans Edit7 (flux), Edit8 (intensité) et Edit9\n"
             "                       (éclairement) la puissance qui donne la valeur tapée\n"
             "                       est écrite dans Edit5 et tout est recalculé\n"
             "  key CONTRÔLE TOUCHE  appuyer sur Left, Right, Up, Down, PageUp, PageDown,\n"
             "                       Home ou End sur TrackBar1, TrackBar2, Edit1 ... Edit9\n"
             "                       ou Button1\n"
             "  resize L H           fixer la taille de la zone cliente de la fenêtre\n"
             "  screenshot FICHIER   enregistrer la zone cliente de la fenêtre dans le\n"
             "                       format d'image que nomme le suffixe de FICHIER (png,\n"
             "                       jpg, bmp, ...)\n"
             "  print                écrire Edit1 ... Edit9, une ligne NOM<TAB>TEXTE chacun\n"
             "  copy                 écrire ce que « Copier les résultats » copie : la\n"
             "                       légende et le texte de chaque champ (et « périmé »\n"
             "                       pour un champ périmé), puis l'échelle et le modèle\n"
             "  plane                écrire les valeurs du plan éclairé, des lignes\n"
             "                       LÉGENDE<TAB>TEXTE : distance, diamètre et surface de\n"
             "                       la tache, éclairement au centre, au bord et moyen (et\n"
             "                       la distance de l'éclairement voulu, une fois donné)\n"
             "  plane table          écrire le tableau du cône : une ligne d'en-tête, puis\n"
             "                       une ligne de ces six colonnes par distance de l'échelle\n"
             "  units metric|imperial  m, m² et lx, ou ft, ft² et fc, dans le plan éclairé\n"
             "  target E             donner l'éclairement voulu E (lx, ou fc)\n"
             "  export csv|svg|png FICHIER  écrire le tableau du cône en CSV, ou le\n"
             "                       diagramme du cône en SVG ou en PNG\n"
             "  export ies|ldt FICHIER  écrire la lampe en fichier IES LM-63-2019 ou\n"
             "                       EULUMDAT (refusé tant qu'un résultat est périmé)\n"
             "  # ...                un commentaire ; les lignes vides sont sautées aussi\n")) +
         block(QT_TRANSLATE_NOOP(
             "Help",
             "  open FICHIER         lire un luminaire mesuré, un fichier IES ou EULUMDAT\n"
             "                       (refusé en entier, avec sa ligne fautive ; le\n"
             "                       formulaire ne change pas)\n"
             "  luminaire            écrire ses valeurs, des lignes LÉGENDE<TAB>TEXTE :\n"
             "                       flux, rendements, efficacité, intensité maximale,\n"
             "                       angles du faisceau et de champ (« — » pour une valeur\n"
             "                       non définie ; avec --format=json un objet)\n"
             "  luminaire plane H    écrire l'éclairement du plan H en dessous et les\n"
             "                       largeurs des taches, puis une ligne C, γ, écart et\n"
             "                       éclairement par angle γ du fichier sous 90° (H sert\n"
             "                       ensuite à l'isolux et à use ; 2,5 au départ)\n"
             "  use                  mettre la lampe du luminaire dans le formulaire :\n"
             "                       sa puissance, son efficacité, l'angle le plus proche\n"
             "                       de son faisceau et la distance la plus proche de H ;\n"
             "                       plane écrit ensuite aussi le luminaire à côté du cône\n"
             "  export polar|isolux svg|png FICHIER  écrire la courbe polaire ou les\n"
             "                       lignes isolux du plan H en dessous\n")) +
         block(QT_TRANSLATE_NOOP(
             "Help",
             "  aim DEGRÉS           incliner la lampe de DEGRÉS (0 à 89) depuis la normale du\n"
             "                       plan, la distance restant celle du point visé le long\n"
             "                       du faisceau ; plane écrit ensuite la hauteur de la\n"
             "                       lampe, la distance et l'éclairement du point visé,\n"
             "                       des bords proche et lointain, la longueur, la largeur\n"
             "                       et la surface de la tache (« ∞ » quand elle atteint\n"
             "                       l'horizon) ; aim 0 la remet verticale\n"
             "  plants SOURCE|FACTEUR [HEURES]  écrire aussi dans plane la PPFD\n"
             "                       (µmol·m⁻²·s⁻¹ = lx × FACTEUR) au centre, au bord et\n"
             "                       moyenne, puis la DLI sur HEURES (16 au départ, plus de\n"
             "                       0 et au plus 24) ; SOURCE sun, fluorescent, hps, mh,\n"
             "                       cmh4200 ou cmh3100 ; plants off les retire\n"
             "  target ppfd|dli X    mettre dans Edit5 la puissance qui donne la PPFD ou la\n"
             "                       DLI X au centre (après plants), et tout recalculer\n"
             "  target aim E         de même pour l'éclairement E (lx, ou fc) au point visé\n"
             "                       (après aim)\n")) +
         block(QT_TRANSLATE_NOOP(
             "Help",
             "Un message que la fenêtre afficherait va sur la sortie d'erreur en\n"
             "« error: MESSAGE » et le script continue ; un mouvement au-delà de la plage\n"
             "d'un curseur est ramené dans la plage et dit en « script:LIGNE: ... », comme\n"
             "une valeur tapée hors de portée d'un curseur ; une ligne mal formée arrête le\n"
             "script avec « script:LIGNE: ce qui ne va pas », comme un fichier qui ne peut\n"
             "pas être écrit ou un export refusé. Les messages de la fenêtre, les refus et\n"
             "les fichiers qui ne peuvent pas être écrits sont dits dans la langue de\n"
             "l'utilisateur ; ce qui ne va pas dans une ligne et les mouvements ramenés dans\n"
             "la plage, en anglais, comme les mots du script.\n")) +
         "\n" +
         block(QT_TRANSLATE_NOOP(
             "Help",
             "Code de retour : 0 en cas de succès, 1 quand le script ne peut pas être lu\n"
             "(un dossier, par exemple) ou qu'une capture ou un fichier exporté ne peut pas\n"
             "être écrit ou est refusé (ou qu'aucun écran ne peut être ouvert et qu'il n'y a\n"
             "pas de script), 2 pour une ligne de script\n"
             "ou une ligne de commande mal formée, 3 avec --strict quand le script a montré\n"
             "un message.\n")) +
         manual;
}

// Must not be called while another Qt application object exists, since Qt allows one at a time.
// main calls it before RunScript or RunWindow could create theirs, and exits after printing the
// result.
std::string HelpInUsersLanguage(int argc, char** argv) {
  // The core application opens no window system, so the help also prints where no display exists.
  // Qt keeps a reference to argc; the parameter is this function's own copy and outlives the
  // object, and the caller's count stays as it was.
  const QCoreApplication core(argc, argv);  // for the translations
  // Comes after the application object, which holds the installed translators, and before
  // HelpText, which looks its texts up as it runs. uiLanguages lists the user's languages in order
  // of preference, so the choice can fall on a later one.
  forms::UseLanguage(forms::ChooseLanguage(QLocale::system().uiLanguages()));
  // The text is complete before core is destroyed, and as a std::string it owes nothing to Qt
  // afterwards.
  return HelpText();
}

}  // namespace app
