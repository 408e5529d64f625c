<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr">
<context>
    <name>Calculator</name>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 est trop grand&#xa0;: au plus %2.</source>
        <translation>%1 is too large: at most %2.</translation>
    </message>
    <message>
        <source>%1 est trop petit&#xa0;: au moins %2.</source>
        <translation>%1 is too small: at least %2.</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas plus grand que 0&#xa0;: seul un nombre positif peut être visé.</source>
        <translation>%1 is not greater than 0: only a positive figure can be aimed at.</translation>
    </message>
    <message>
        <source>%1 est hors de portée du curseur, qui va de %2 à %3&#xa0;; il s&apos;arrête à %4.</source>
        <translation>%1 is beyond the slider&apos;s reach, which runs from %2 to %3; it stops at %4.</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas plus grand que 0&#xa0;: aucune puissance ne donne alors la valeur visée.</source>
        <translation>%1 is not greater than 0: then no power gives the figure aimed at.</translation>
    </message>
    <message>
        <source>il faudrait une puissance d&apos;environ %1 W, hors de ce qu&apos;elle peut valoir (de %2 à %3 W).</source>
        <translation>it would take a power of about %1 W, beyond what the power can be (%2 to %3 W).</translation>
    </message>
    <message>
        <source>%1&#xa0;; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un nombre plus grand que 0.</source>
        <translation>%1 is not a number greater than 0.</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>%1 est hors de la plage des nombres.</source>
        <translation>%1 is outside the range of numbers.</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un nombre valide&#xa0;; le séparateur décimal est %2.</source>
        <translation>%1 is not a valid number; the decimal separator is %2.</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un nombre valide.</source>
        <translation>%1 is not a valid number.</translation>
    </message>
    <message>
        <source>«&#xa0;»</source>
        <translation>“”</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Lignes de script :
  angle N              amener le curseur de l&apos;angle à N (7 à 180)
  distance N           amener le curseur de la distance à N (0 à 8)
  click                cliquer sur « change l&apos;echelle »
  cone on|off          cocher ou décocher « cône exact » comme un clic (rien
                       ne se passe quand elle l&apos;est déjà)
  type CHAMP TEXTE     remplacer le texte de Edit1 ... Edit9 par TEXTE
  enter CONTRÔLE       appuyer sur Entrée dans Edit1 ... Edit9 ou sur
                       Button1 : dans Edit1 et Edit4 le curseur va à l&apos;angle
                       ou à la distance tapés ; dans Edit2 (angle solide) et
                       Edit3 (surface) à la position dont la valeur est la
                       plus proche ; dans Edit5 et Edit6 tout est recalculé ;
                       dans Edit7 (flux), Edit8 (intensité) et Edit9
                       (éclairement) la puissance qui donne la valeur tapée
                       est écrite dans Edit5 et tout est recalculé
  key CONTRÔLE TOUCHE  appuyer sur Left, Right, Up, Down, PageUp, PageDown,
                       Home ou End sur TrackBar1, TrackBar2, Edit1 ... Edit9
                       ou Button1
  resize L H           fixer la taille de la zone cliente de la fenêtre
  screenshot FICHIER   enregistrer la zone cliente de la fenêtre dans le
                       format d&apos;image que nomme le suffixe de FICHIER (png,
                       jpg, bmp, ...)
  print                écrire Edit1 ... Edit9, une ligne NOM&lt;TAB&gt;TEXTE chacun
  copy                 écrire ce que « Copier les résultats » copie : la
                       légende et le texte de chaque champ (et « périmé »
                       pour un champ périmé), puis l&apos;échelle et le modèle
  plane                écrire les valeurs du plan éclairé, des lignes
                       LÉGENDE&lt;TAB&gt;TEXTE : distance, diamètre et surface de
                       la tache, éclairement au centre, au bord et moyen (et
                       la distance de l&apos;éclairement voulu, une fois donné)
  plane table          écrire le tableau du cône : une ligne d&apos;en-tête, puis
                       une ligne de ces six colonnes par distance de l&apos;échelle
  units metric|imperial  m, m² et lx, ou ft, ft² et fc, dans le plan éclairé
  target E             donner l&apos;éclairement voulu E (lx, ou fc)
  export csv|svg|png FICHIER  écrire le tableau du cône en CSV, ou le
                       diagramme du cône en SVG ou en PNG
  export ies|ldt FICHIER  écrire la lampe en fichier IES LM-63-2019 ou
                       EULUMDAT (refusé tant qu&apos;un résultat est périmé)
  # ...                un commentaire ; les lignes vides sont sautées aussi
</source>
        <translation>Script lines:
  angle N              move the angle slider to N (7 to 180)
  distance N           move the distance slider to N (0 to 8)
  click                click &quot;Change scale&quot;
  cone on|off          check or uncheck &quot;Exact cone&quot; as a click would (nothing
                       happens when it is already so)
  type FIELD TEXT      replace the text of Edit1 ... Edit9 with TEXT
  enter CONTROL        press Return in Edit1 ... Edit9 or on Button1: in Edit1
                       and Edit4 the slider goes to the typed angle or
                       distance; in Edit2 (solid angle) and Edit3 (surface) to
                       the position whose figure is nearest the typed one; in
                       Edit5 and Edit6 everything is recalculated; in Edit7
                       (flux), Edit8 (intensity) and Edit9 (illuminance) the
                       power that gives the typed figure is written in Edit5
                       and everything recalculated
  key CONTROL KEY      press Left, Right, Up, Down, PageUp, PageDown, Home or
                       End on TrackBar1, TrackBar2, Edit1 ... Edit9 or Button1
  resize W H           set the window&apos;s client size
  screenshot FILE      save the window&apos;s client area in the image format that
                       FILE&apos;s suffix names (png, jpg, bmp, ...)
  print                write Edit1 ... Edit9, one NAME&lt;TAB&gt;TEXT line each
  copy                 write what &quot;Copy results&quot; copies: each field&apos;s
                       caption and text (and &quot;out of date&quot; for a field out of
                       date), then the scale and the model in use
  plane                write the lit plane&apos;s figures, CAPTION&lt;TAB&gt;TEXT lines:
                       distance, spot diameter, spot area, centre, edge and
                       mean illuminance (and the distance for the wanted
                       illuminance, once one is set)
  plane table          write the cone table: a header line, then a line of
                       these six columns for each distance of the scale
  units metric|imperial  m, m² and lx, or ft, ft² and fc, in the lit plane
  target E             set the wanted illuminance E (lx, or fc)
  export csv|svg|png FILE  write the cone table as CSV, or the cone diagram
                       as SVG or PNG
  export ies|ldt FILE  write the lamp as an IES LM-63-2019 or EULUMDAT file
                       (refused while a result is out of date)
  # ...                a comment; blank lines are skipped too
</translation>
    </message>
    <message>
        <source>Les options propres à Qt sont prises comme dans tout programme Qt : -platform
NOM, -style NOM, -stylesheet FICHIER, -reverse, -qwindowgeometry GÉOMÉTRIE et
les autres (voir la documentation de Qt). Avec --script la fenêtre est
toujours hors écran, et -platform y est ignorée.
</source>
        <translation>Qt&apos;s own options are taken as in any Qt program: -platform NAME, -style NAME,
-stylesheet FILE, -reverse, -qwindowgeometry GEOMETRY and the others (see Qt&apos;s
documentation). With --script the window is always offscreen, so -platform is
left out there.
</translation>
    </message>
    <message>
        <source>Manuel : manual\lampe.fr.html dans le dossier de lampe ; exemples de scripts
dans son dossier examples. Dans une invite de commandes, lampe attend la fin du
programme et met son code de retour dans %ERRORLEVEL%.
</source>
        <translation>Manual: manual\lampe.html in lampe&apos;s folder; example scripts in its examples
folder. In a command prompt, lampe waits for the program to end and puts its
exit status in %ERRORLEVEL%.
</translation>
    </message>
    <message>
        <source>Les options propres à Qt sont prises comme dans tout programme Qt : -platform
NOM, -display ÉCRAN, -style NOM, -stylesheet FICHIER, -reverse,
-qwindowgeometry GÉOMÉTRIE et les autres (voir qt6options(7)). Avec --script
la fenêtre est toujours hors écran, et -platform et -display y sont ignorées.
</source>
        <translation>Qt&apos;s own options are taken as in any Qt program: -platform NAME, -display
DISPLAY, -style NAME, -stylesheet FILE, -reverse, -qwindowgeometry GEOMETRY and
the others (see qt6options(7)). With --script the window is always offscreen,
so -platform and -display are left out there.
</translation>
    </message>
    <message>
        <source>Options :
  --script FICHIER  faire tourner la fenêtre sans écran et appliquer les lignes
                 de FICHIER (- pour l&apos;entrée standard) à ses contrôles
  --format=F     la forme de print, copy, plane et plane table : tsv (séparé
                 par des tabulations, par défaut), csv (RFC 4180, une ligne
                 d&apos;en-tête des légendes, « ; » entre les colonnes là où le
                 séparateur décimal est la virgule ; print et copy) ou json
                 (un objet par commande, aux clés des noms des contrôles ou
                 des valeurs du plan, avec &quot;stale&quot;)
  --strict       un script qui a montré un message se termine avec 3
  --help         afficher cette aide et quitter
  --version      afficher la version et quitter
</source>
        <translation>Options:
  --script FILE  run the window without a display and apply the lines of FILE
                 (- for standard input) to its controls
  --format=F     how print, copy, plane and plane table write: tsv
                 (tab-separated, the default), csv (RFC 4180, a header row of
                 the captions, &apos;;&apos; between columns where the decimal separator
                 is a comma; print and copy) or json (an object a command,
                 keyed by control or figure name, with &quot;stale&quot;)
  --strict       a script that showed a message exits with 3
  --help         show this help and exit
  --version      show the version and exit
</translation>
    </message>
    <message>
        <source>Les nombres prennent le séparateur décimal des paramètres régionaux de Windows
(Région, Format), et les textes la langue d&apos;affichage de Windows : français,
anglais ou allemand.
</source>
        <translation>Numbers use the decimal separator of the Windows regional settings (Region,
Format), and the texts the Windows display language: French, English or German.
</translation>
    </message>
    <message>
        <source>Usage : lampe [--script FICHIER] [--format=tsv|csv|json] [--strict] [OPTION-QT...]
Photométrie du cône de lumière d&apos;une lampe : réglez l&apos;angle d&apos;ouverture et la
distance, tapez la puissance et l&apos;efficacité lumineuse, lisez l&apos;angle solide,
la surface éclairée, le flux, l&apos;intensité et l&apos;éclairement. L&apos;angle solide est
celui du modèle du programme, deux fois l&apos;angle en radians, ou, la case
« cône exact » cochée, celui du cône exact, 2π(1 − cos(θ/2)).
</source>
        <translation>Usage: lampe [--script FILE] [--format=tsv|csv|json] [--strict] [QT-OPTION...]
Photometry of a lamp&apos;s cone of light: set the opening angle and the distance,
type the power and the luminous efficacy, read the solid angle, the lit surface,
the flux, the intensity and the illuminance. The solid angle is the program&apos;s
model, twice the angle in radians, or with &quot;Exact cone&quot; checked the exact cone&apos;s
2π(1 − cos(θ/2)).
</translation>
    </message>
    <message>
        <source>Les nombres prennent le séparateur décimal des paramètres régionaux de
l&apos;utilisateur (LC_ALL, LC_NUMERIC, LANG), et les textes sa langue (LANGUAGE,
LC_ALL, LC_MESSAGES, LANG) : français, anglais ou allemand.
</source>
        <translation>Numbers use the decimal separator of the user&apos;s locale (LC_ALL, LC_NUMERIC,
LANG), and the texts the user&apos;s language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG):
French, English or German.
</translation>
    </message>
    <message>
        <source>Un message que la fenêtre afficherait va sur la sortie d&apos;erreur en
« error: MESSAGE » et le script continue ; un mouvement au-delà de la plage
d&apos;un curseur est ramené dans la plage et dit en « script:LIGNE: ... », comme
une valeur tapée hors de portée d&apos;un curseur ; une ligne mal formée arrête le
script avec « script:LIGNE: ce qui ne va pas », comme un fichier qui ne peut
pas être écrit ou un export refusé. Les messages de la fenêtre, les refus et
les fichiers qui ne peuvent pas être écrits sont dits dans la langue de
l&apos;utilisateur ; ce qui ne va pas dans une ligne et les mouvements ramenés dans
la plage, en anglais, comme les mots du script.
</source>
        <translation>A message the window would show goes to standard error as &quot;error: MESSAGE&quot; and
the script goes on; a move beyond a slider&apos;s range is clamped and said as
&quot;script:LINE: ...&quot;, and so is a typed figure beyond a slider&apos;s reach; a
malformed line stops the script with &quot;script:LINE: what is wrong&quot;, and so
does a file that cannot be written or a refused export. The window&apos;s
messages, the refusals and the files that cannot be written are told in the
user&apos;s language; what is wrong with a line and the clamped moves in English,
as the script&apos;s words are.
</translation>
    </message>
    <message>
        <source>Code de retour : 0 en cas de succès, 1 quand le script ne peut pas être lu
(un dossier, par exemple) ou qu&apos;une capture ou un fichier exporté ne peut pas
être écrit ou est refusé (ou qu&apos;aucun écran ne peut être ouvert et qu&apos;il n&apos;y a
pas de script), 2 pour une ligne de script
ou une ligne de commande mal formée, 3 avec --strict quand le script a montré
un message.
</source>
        <translation>Exit status: 0 on success, 1 when the script cannot be read (a folder, for
instance) or a screenshot or an exported file cannot be written or is refused
(or no display can be opened and there is no script), 2 for a malformed script
line or command line, 3 with --strict when the script showed a message.
</translation>
    </message>
    <message>
        <source>  open FICHIER         lire un luminaire mesuré, un fichier IES ou EULUMDAT
                       (refusé en entier, avec sa ligne fautive ; le
                       formulaire ne change pas)
  luminaire            écrire ses valeurs, des lignes LÉGENDE&lt;TAB&gt;TEXTE :
                       flux, rendements, efficacité, intensité maximale,
                       angles du faisceau et de champ (« — » pour une valeur
                       non définie ; avec --format=json un objet)
  luminaire plane H    écrire l&apos;éclairement du plan H en dessous et les
                       largeurs des taches, puis une ligne C, γ, écart et
                       éclairement par angle γ du fichier sous 90° (H sert
                       ensuite à l&apos;isolux et à use ; 2,5 au départ)
  use                  mettre la lampe du luminaire dans le formulaire :
                       sa puissance, son efficacité, l&apos;angle le plus proche
                       de son faisceau et la distance la plus proche de H ;
                       plane écrit ensuite aussi le luminaire à côté du cône
  export polar|isolux svg|png FICHIER  écrire la courbe polaire ou les
                       lignes isolux du plan H en dessous
</source>
        <translation>  open FILE            read a measured luminaire, an IES or EULUMDAT file
                       (refused whole, with the line that is wrong; the form
                       does not change)
  luminaire            write its figures, CAPTION&lt;TAB&gt;TEXT lines: fluxes,
                       output ratios, efficacy, maximum intensity, beam and
                       field angles (&quot;—&quot; for a figure not defined; with
                       --format=json one object)
  luminaire plane H    write the illuminance of the plane H below and the
                       spots&apos; widths, then a line of C, γ, offset and
                       illuminance for each of the file&apos;s γ below 90° (H
                       then serves the isolux lines and use; 2.5 at first)
  use                  put the luminaire&apos;s lamp into the form: its power,
                       its efficacy, the angle nearest its beam and the
                       distance nearest H; plane then also writes the
                       luminaire beside the cone
  export polar|isolux svg|png FILE  write the polar curve or the isolux lines
                       of the plane H below
</translation>
    </message>
    <message>
        <source>  aim DEGRÉS           incliner la lampe de DEGRÉS (0 à 89) depuis la normale du
                       plan, la distance restant celle du point visé le long
                       du faisceau ; plane écrit ensuite la hauteur de la
                       lampe, la distance et l&apos;éclairement du point visé,
                       des bords proche et lointain, la longueur, la largeur
                       et la surface de la tache (« ∞ » quand elle atteint
                       l&apos;horizon) ; aim 0 la remet verticale
  plants SOURCE|FACTEUR [HEURES]  écrire aussi dans plane la PPFD
                       (µmol·m⁻²·s⁻¹ = lx × FACTEUR) au centre, au bord et
                       moyenne, puis la DLI sur HEURES (16 au départ, plus de
                       0 et au plus 24) ; SOURCE sun, fluorescent, hps, mh,
                       cmh4200 ou cmh3100 ; plants off les retire
  target ppfd|dli X    mettre dans Edit5 la puissance qui donne la PPFD ou la
                       DLI X au centre (après plants), et tout recalculer
  target aim E         de même pour l&apos;éclairement E (lx, ou fc) au point visé
                       (après aim)
</source>
        <translation>  aim DEGREES          tilt the lamp by DEGREES (0 to 89) from the plane&apos;s
                       normal, the distance staying that of the aimed point
                       along the beam; plane then writes the lamp&apos;s height,
                       the distance and illuminance of the aimed point and of
                       the near and far edges, the spot&apos;s length, width and
                       area (&quot;∞&quot; where it reaches the horizon); aim 0 points
                       it straight down again
  plants SOURCE|FACTOR [HOURS]  also write in plane the PPFD
                       (µmol·m⁻²·s⁻¹ = lx × FACTOR) at the centre, the edge
                       and the mean, then the DLI over HOURS (16 at first, more
                       than 0 and at most 24); SOURCE sun, fluorescent, hps,
                       mh, cmh4200 or cmh3100; plants off takes them away
  target ppfd|dli X    put in Edit5 the power that gives the PPFD or the DLI X
                       at the centre (after plants), and recalculate everything
  target aim E         the same for the illuminance E (lx, or fc) at the aimed
                       point (after aim)
</translation>
    </message>
</context>
<context>
    <name>Luminaire</name>
    <message>
        <source>Impossible de lire %1&#xa0;: %2.</source>
        <translation>Cannot read %1: %2.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre.</source>
        <translation>line %1: “%2” is not a number.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: le fichier s&apos;arrête avant la fin de ses nombres.</source>
        <translation>line %1: the file ends before its numbers do.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: l&apos;angle %2 n&apos;est pas entre %3 et %4.</source>
        <translation>line %1: the angle %2 is not between %3 and %4.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: les angles doivent croître&#xa0;: %2 après %3.</source>
        <translation>line %1: the angles must rise: %2 after %3.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: les angles listés ne suivent pas les pas Dc ou Dg annoncés&#xa0;; les angles listés sont pris.</source>
        <translation>line %1: the listed angles do not follow the steps Dc or Dg the file states; the listed angles are taken.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: %2 angles γ, quand EULUMDAT en permet 361.</source>
        <translation>line %1: %2 γ angles, where EULUMDAT allows 361.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: %2 intensités négatives, lues comme 0.</source>
        <translation>line %1: %2 negative intensities, read as 0.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: plus de valeurs que les nombres d&apos;angles n&apos;en annoncent.</source>
        <translation>line %1: more values than the numbers of angles announce.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: le texte qui suit le tableau est ignoré.</source>
        <translation>line %1: the text after the table is ignored.</translation>
    </message>
    <message>
        <source>Flux du luminaire (lm)</source>
        <translation>Luminaire flux (lm)</translation>
    </message>
    <message>
        <source>Flux vers le bas, 0 à 90° (lm)</source>
        <translation>Downward flux, 0 to 90° (lm)</translation>
    </message>
    <message>
        <source>Flux vers le haut, 90 à 180° (lm)</source>
        <translation>Upward flux, 90 to 180° (lm)</translation>
    </message>
    <message>
        <source>Flux de 0 à 30° (lm)</source>
        <translation>Flux from 0 to 30° (lm)</translation>
    </message>
    <message>
        <source>Flux de 0 à 40° (lm)</source>
        <translation>Flux from 0 to 40° (lm)</translation>
    </message>
    <message>
        <source>Flux de 0 à 60° (lm)</source>
        <translation>Flux from 0 to 60° (lm)</translation>
    </message>
    <message>
        <source>Flux de 0 à 90° (lm)</source>
        <translation>Flux from 0 to 90° (lm)</translation>
    </message>
    <message>
        <source>Flux des lampes (lm)</source>
        <translation>Lamp flux (lm)</translation>
    </message>
    <message>
        <source>Rendement (LOR)</source>
        <translation>Light output ratio (LOR)</translation>
    </message>
    <message>
        <source>Rendement vers le bas (DLOR)</source>
        <translation>Downward light output ratio (DLOR)</translation>
    </message>
    <message>
        <source>Rendement vers le haut (ULOR)</source>
        <translation>Upward light output ratio (ULOR)</translation>
    </message>
    <message>
        <source>Efficacité du luminaire (lm/W)</source>
        <translation>Luminaire efficacy (lm/W)</translation>
    </message>
    <message>
        <source>Intensité maximale (cd)</source>
        <translation>Maximum intensity (cd)</translation>
    </message>
    <message>
        <source>Plan C de l&apos;intensité maximale (°)</source>
        <translation>C plane of the maximum intensity (°)</translation>
    </message>
    <message>
        <source>Angle γ de l&apos;intensité maximale (°)</source>
        <translation>γ angle of the maximum intensity (°)</translation>
    </message>
    <message>
        <source>Angle du faisceau, C0–C180 (°)</source>
        <translation>Beam angle, C0–C180 (°)</translation>
    </message>
    <message>
        <source>Angle du faisceau, C90–C270 (°)</source>
        <translation>Beam angle, C90–C270 (°)</translation>
    </message>
    <message>
        <source>Angle de champ, C0–C180 (°)</source>
        <translation>Field angle, C0–C180 (°)</translation>
    </message>
    <message>
        <source>Angle de champ, C90–C270 (°)</source>
        <translation>Field angle, C90–C270 (°)</translation>
    </message>
    <message>
        <source>Angle du faisceau CIE, C0–C180 (°)</source>
        <translation>CIE beam angle, C0–C180 (°)</translation>
    </message>
    <message>
        <source>Angle du faisceau CIE, C90–C270 (°)</source>
        <translation>CIE beam angle, C90–C270 (°)</translation>
    </message>
    <message>
        <source>Angle de champ CIE, C0–C180 (°)</source>
        <translation>CIE field angle, C0–C180 (°)</translation>
    </message>
    <message>
        <source>Angle de champ CIE, C90–C270 (°)</source>
        <translation>CIE field angle, C90–C270 (°)</translation>
    </message>
    <message>
        <source>Éclairement sous le luminaire (lx)</source>
        <translation>Illuminance below the luminaire (lx)</translation>
    </message>
    <message>
        <source>Largeur du faisceau, C0–C180 (m)</source>
        <translation>Beam width, C0–C180 (m)</translation>
    </message>
    <message>
        <source>Largeur du faisceau, C90–C270 (m)</source>
        <translation>Beam width, C90–C270 (m)</translation>
    </message>
    <message>
        <source>Largeur du champ, C0–C180 (m)</source>
        <translation>Field width, C0–C180 (m)</translation>
    </message>
    <message>
        <source>Largeur du champ, C90–C270 (m)</source>
        <translation>Field width, C90–C270 (m)</translation>
    </message>
    <message>
        <source>C (°)</source>
        <translation>C (°)</translation>
    </message>
    <message>
        <source>γ (°)</source>
        <translation>γ (°)</translation>
    </message>
    <message>
        <source>Écart (m)</source>
        <translation>Offset (m)</translation>
    </message>
    <message>
        <source>Éclairement (lx)</source>
        <translation>Illuminance (lx)</translation>
    </message>
    <message>
        <source>Le LOR annoncé, %1&#xa0;%, s&apos;écarte de plus de 1&#xa0;% de celui calculé, %2&#xa0;%.</source>
        <translation>The stated LOR, %1 %, differs by more than 1 % from the computed one, %2 %.</translation>
    </message>
    <message>
        <source>La part du flux vers le bas annoncée, %1&#xa0;%, s&apos;écarte de plus de 1&#xa0;% de celle calculée, %2&#xa0;%.</source>
        <translation>The stated downward flux fraction, %1 %, differs by more than 1 % from the computed one, %2 %.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: le fichier dépasse 4 Mio.</source>
        <translation>line %1: the file is larger than 4 MiB.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: %2 n&apos;est pas un nombre entier de %3 à %4.</source>
        <translation>line %1: %2 is not a whole number from %3 to %4.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: il manque la ligne TILT=.</source>
        <translation>line %1: the TILT= line is missing.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: le facteur d&apos;inclinaison %2 est négatif.</source>
        <translation>line %1: the tilt factor %2 is negative.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: la table d&apos;inclinaison ne couvre pas 0°&#xa0;; le facteur de son bout le plus proche, %2, est pris.</source>
        <translation>line %1: the tilt table does not reach 0°; the factor of its nearest end, %2, is taken.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: TILT=%2 renvoie à un autre fichier, que lampe ne lit pas&#xa0;; la table doit être dans le fichier (TILT=INCLUDE).</source>
        <translation>line %1: TILT=%2 refers to another file, which lampe does not read; the table must be in the file (TILT=INCLUDE).</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: le multiplicateur des candelas %2 n&apos;est pas positif.</source>
        <translation>line %1: the candela multiplier %2 is not positive.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: photométrie de type %2&#xa0;; lampe ne lit que le type C.</source>
        <translation>line %1: type %2 photometry; lampe reads type C only.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: des angles horizontaux de %2 à %3&#xa0;: ils vont de 0 à 0, 90, 180 ou jusqu&apos;à 360, ou de 90 à 270.</source>
        <translation>line %1: horizontal angles from %2 to %3: they run from 0 to 0, 90, 180 or up to 360, or from 90 to 270.</translation>
    </message>
    <message>
        <source>Le plan C360 diffère du plan C0&#xa0;; il est pris tel quel.</source>
        <translation>The C360 plane differs from the C0 plane; it is taken as it is.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: plus de 400&#xa0;000 nombres.</source>
        <translation>line %1: more than 400,000 numbers.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: l&apos;angle %2 a plus de 20 décimales.</source>
        <translation>line %1: the angle %2 has more than 20 decimals.</translation>
    </message>
    <message>
        <source>Éclairement sous le luminaire (fc)</source>
        <translation>Illuminance below the luminaire (fc)</translation>
    </message>
    <message>
        <source>Largeur du faisceau, C0–C180 (ft)</source>
        <translation>Beam width, C0–C180 (ft)</translation>
    </message>
    <message>
        <source>Largeur du faisceau, C90–C270 (ft)</source>
        <translation>Beam width, C90–C270 (ft)</translation>
    </message>
    <message>
        <source>Largeur du champ, C0–C180 (ft)</source>
        <translation>Field width, C0–C180 (ft)</translation>
    </message>
    <message>
        <source>Largeur du champ, C90–C270 (ft)</source>
        <translation>Field width, C90–C270 (ft)</translation>
    </message>
    <message>
        <source>Écart (ft)</source>
        <translation>Offset (ft)</translation>
    </message>
    <message>
        <source>Éclairement (fc)</source>
        <translation>Illuminance (fc)</translation>
    </message>
    <message>
        <source>Courbe polaire de %1</source>
        <translation>Polar curve of %1</translation>
    </message>
    <message>
        <source>Faisceau&#xa0;: 50&#xa0;% du maximum</source>
        <translation>Beam: 50% of the maximum</translation>
    </message>
    <message>
        <source>Champ&#xa0;: 10&#xa0;% du maximum</source>
        <translation>Field: 10% of the maximum</translation>
    </message>
    <message>
        <source>Isolux de %1 à %2 %3 au-dessus du plan</source>
        <translation>Isolux lines of %1 at %2 %3 above the plane</translation>
    </message>
    <message>
        <source>Lignes isolux (%1)&#xa0;: %2</source>
        <translation>Isolux lines (%1): %2</translation>
    </message>
    <message>
        <source>Aucun luminaire n&apos;est ouvert.</source>
        <translation>No luminaire is open.</translation>
    </message>
    <message>
        <source>Le fichier ne donne pas la puissance du luminaire&#xa0;: il ne peut pas aller dans le formulaire.</source>
        <translation>The file does not give the luminaire&apos;s input power: it cannot go into the form.</translation>
    </message>
    <message>
        <source>Hauteur&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un nombre plus grand que 0.</source>
        <translation>Height: “%1” is not a number greater than 0.</translation>
    </message>
    <message>
        <source>faisceau %1 · champ %2</source>
        <translation>beam %1 · field %2</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: le flux des lampes %2 n&apos;est pas positif.</source>
        <translation>line %1: the lamps&apos; flux %2 is not positive.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: le facteur de ballast %2 n&apos;est pas positif.</source>
        <translation>line %1: the ballast factor %2 is not positive.</translation>
    </message>
</context>
<context>
    <name>LuminaireWindow</name>
    <message>
        <source>Utiliser dans le formulaire</source>
        <translation>Use in the form</translation>
    </message>
    <message>
        <source>Exporter la courbe polaire…</source>
        <translation>Export the polar curve…</translation>
    </message>
    <message>
        <source>Exporter l&apos;isolux…</source>
        <translation>Export the isolux lines…</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Luminaire</source>
        <translation>Luminaire</translation>
    </message>
    <message>
        <source>Fabricant</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Référence</source>
        <translation>Catalogue number</translation>
    </message>
    <message>
        <source>Lampe</source>
        <translation>Lamp</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Hauteur du plan (ft)</source>
        <translation>Height above the plane (ft)</translation>
    </message>
    <message>
        <source>Hauteur du plan (m)</source>
        <translation>Height above the plane (m)</translation>
    </message>
</context>
<context>
    <name>Manifest</name>
    <message>
        <source>lampe — modéle lampe QLV204</source>
        <translation>lampe — Lamp model QLV204</translation>
    </message>
    <message>
        <source>Photométrie d&apos;une lampe dont la lumière sort en cône : angle solide, surface éclairée, flux, intensité et éclairement, aux chiffres exacts.</source>
        <translation>Photometry of a lamp whose light leaves in a cone: solid angle, lit surface, luminous flux, luminous intensity and illuminance, every digit exact.</translation>
    </message>
    <message>
        <source>lampe sur un téléphone</source>
        <translation>lampe on a phone</translation>
    </message>
    <message>
        <source>lampe dans un navigateur de bureau</source>
        <translation>lampe in a desktop browser</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>%1 ; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Faisceau de la lampe, ouverture %1 °</source>
        <translation>Lamp beam, opening %1°</translation>
    </message>
    <message>
        <source>Faisceau de la lampe, effacé</source>
        <translation>Lamp beam, cleared</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Ce navigateur n&apos;exécute pas WebAssembly&#xa0;: lampe ne peut pas calculer ici. Activez-le, ou ouvrez la page dans un navigateur récent.</source>
        <translation>This browser does not run WebAssembly: lampe cannot compute here. Turn it on, or open the page in a recent browser.</translation>
    </message>
    <message>
        <source>Le module des luminaires n&apos;a pas pu être chargé.</source>
        <translation>The luminaires&apos; module could not be loaded.</translation>
    </message>
</context>
<context>
    <name>Photometric</name>
    <message>
        <source>Rien à exporter&#xa0;: les résultats sont périmés ou vides.</source>
        <translation>Nothing to export: the results are out of date or empty.</translation>
    </message>
</context>
<context>
    <name>Plane</name>
    <message>
        <source>Distance (%1)</source>
        <translation>Distance (%1)</translation>
    </message>
    <message>
        <source>Diamètre de la tache (%1)</source>
        <translation>Spot diameter (%1)</translation>
    </message>
    <message>
        <source>Surface de la tache (%1)</source>
        <translation>Spot area (%1)</translation>
    </message>
    <message>
        <source>Éclairement au centre (%1)</source>
        <translation>Centre illuminance (%1)</translation>
    </message>
    <message>
        <source>Éclairement au bord (%1)</source>
        <translation>Edge illuminance (%1)</translation>
    </message>
    <message>
        <source>Éclairement moyen (%1)</source>
        <translation>Mean illuminance (%1)</translation>
    </message>
    <message>
        <source>Distance pour %1 %2 (%3)</source>
        <translation>Distance for %1 %2 (%3)</translation>
    </message>
    <message>
        <source>Tableau du cône</source>
        <translation>Cone table</translation>
    </message>
    <message>
        <source>Éclairement voulu&#xa0;: %1 n&apos;est pas un nombre plus grand que 0.</source>
        <translation>Wanted illuminance: %1 is not a number greater than 0.</translation>
    </message>
    <message>
        <source>Éclairement voulu&#xa0;: %1</source>
        <translation>Wanted illuminance: %1</translation>
    </message>
    <message>
        <source>Luminaire, éclairement au centre (%1)</source>
        <translation>Luminaire, centre illuminance (%1)</translation>
    </message>
    <message>
        <source>Luminaire, éclairement au bord (%1)</source>
        <translation>Luminaire, edge illuminance (%1)</translation>
    </message>
    <message>
        <source>Luminaire / cône, au centre</source>
        <translation>Luminaire / cone, at the centre</translation>
    </message>
    <message>
        <source>Luminaire / cône, au bord</source>
        <translation>Luminaire / cone, at the edge</translation>
    </message>
    <message>
        <source>Hauteur de la lampe (%1)</source>
        <translation>Lamp height (%1)</translation>
    </message>
    <message>
        <source>Point visé&#xa0;: distance au pied (%1)</source>
        <translation>Aimed point: distance from the foot (%1)</translation>
    </message>
    <message>
        <source>Éclairement au point visé (%1)</source>
        <translation>Illuminance at the aimed point (%1)</translation>
    </message>
    <message>
        <source>Bord proche&#xa0;: distance au pied (%1)</source>
        <translation>Near edge: distance from the foot (%1)</translation>
    </message>
    <message>
        <source>Éclairement au bord proche (%1)</source>
        <translation>Illuminance at the near edge (%1)</translation>
    </message>
    <message>
        <source>Bord lointain&#xa0;: distance au pied (%1)</source>
        <translation>Far edge: distance from the foot (%1)</translation>
    </message>
    <message>
        <source>Éclairement au bord lointain (%1)</source>
        <translation>Illuminance at the far edge (%1)</translation>
    </message>
    <message>
        <source>Longueur de la tache visée (%1)</source>
        <translation>Aimed spot length (%1)</translation>
    </message>
    <message>
        <source>Largeur de la tache visée (%1)</source>
        <translation>Aimed spot width (%1)</translation>
    </message>
    <message>
        <source>Surface de la tache visée (%1)</source>
        <translation>Aimed spot area (%1)</translation>
    </message>
    <message>
        <source>Inclinaison&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un nombre de 0 à 89 degrés.</source>
        <translation>Aim: “%1” is not a number from 0 to 89 degrees.</translation>
    </message>
    <message>
        <source>PPFD voulue</source>
        <translation>Wanted PPFD</translation>
    </message>
    <message>
        <source>DLI voulue</source>
        <translation>Wanted DLI</translation>
    </message>
    <message>
        <source>Éclairement voulu au point visé</source>
        <translation>Wanted illuminance at the aimed point</translation>
    </message>
    <message>
        <source>aucune source de lumière n&apos;est choisie.</source>
        <translation>no light source is chosen.</translation>
    </message>
    <message>
        <source>la lampe n&apos;est pas inclinée.</source>
        <translation>the lamp is not tilted.</translation>
    </message>
    <message>
        <source>Inclinaison (°)</source>
        <translation>Aim (°)</translation>
    </message>
    <message>
        <source>PPFD voulue (µmol·m⁻²·s⁻¹)</source>
        <translation>Wanted PPFD (µmol·m⁻²·s⁻¹)</translation>
    </message>
    <message>
        <source>DLI voulue (mol·m⁻²·j⁻¹)</source>
        <translation>Wanted DLI (mol·m⁻²·d⁻¹)</translation>
    </message>
    <message>
        <source>Éclairement voulu au point visé (lx)</source>
        <translation>Wanted illuminance at the aimed point (lx)</translation>
    </message>
    <message>
        <source>Éclairement voulu au point visé (fc)</source>
        <translation>Wanted illuminance at the aimed point (fc)</translation>
    </message>
    <message>
        <source>La lampe inclinée et sa tache</source>
        <translation>The aimed lamp and its spot</translation>
    </message>
</context>
<context>
    <name>PlaneWindow</name>
    <message>
        <source>Plan éclairé</source>
        <translation>Lit plane</translation>
    </message>
    <message>
        <source>Métrique (m, m², lx)</source>
        <translation>Metric (m, m², lx)</translation>
    </message>
    <message>
        <source>Impérial (ft, ft², fc)</source>
        <translation>Imperial (ft, ft², fc)</translation>
    </message>
    <message>
        <source>Exporter le tableau (CSV)…</source>
        <translation>Export the table (CSV)…</translation>
    </message>
    <message>
        <source>Exporter le diagramme (SVG)…</source>
        <translation>Export the diagram (SVG)…</translation>
    </message>
    <message>
        <source>Exporter le diagramme (PNG)…</source>
        <translation>Export the diagram (PNG)…</translation>
    </message>
    <message>
        <source>Éclairement voulu (lx)</source>
        <translation>Wanted illuminance (lx)</translation>
    </message>
    <message>
        <source>Éclairement voulu (fc)</source>
        <translation>Wanted illuminance (fc)</translation>
    </message>
    <message>
        <source>position en cours</source>
        <translation>current position</translation>
    </message>
    <message>
        <source>Unités</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Fermer le plan éclairé (F3)</source>
        <translation>Close the lit plane (F3)</translation>
    </message>
    <message>
        <source>Le luminaire %1 à la même distance</source>
        <translation>The luminaire %1 at the same distance</translation>
    </message>
</context>
<context>
    <name>Plants</name>
    <message>
        <source>Source de lumière&#xa0;: «&#xa0;%1&#xa0;» n&apos;est ni une source connue ni un facteur plus grand que 0.</source>
        <translation>Light source: “%1” is neither a known source nor a factor greater than 0.</translation>
    </message>
    <message>
        <source>Photopériode&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un nombre d&apos;heures plus grand que 0 et d&apos;au plus 24.</source>
        <translation>Photoperiod: “%1” is not a number of hours greater than 0 and at most 24.</translation>
    </message>
    <message>
        <source>PPFD au centre (µmol·m⁻²·s⁻¹)</source>
        <translation>PPFD at the centre (µmol·m⁻²·s⁻¹)</translation>
    </message>
    <message>
        <source>PPFD au bord (µmol·m⁻²·s⁻¹)</source>
        <translation>PPFD at the edge (µmol·m⁻²·s⁻¹)</translation>
    </message>
    <message>
        <source>PPFD moyenne (µmol·m⁻²·s⁻¹)</source>
        <translation>Mean PPFD (µmol·m⁻²·s⁻¹)</translation>
    </message>
    <message>
        <source>DLI au centre (mol·m⁻²·j⁻¹)</source>
        <translation>DLI at the centre (mol·m⁻²·d⁻¹)</translation>
    </message>
    <message>
        <source>DLI au bord (mol·m⁻²·j⁻¹)</source>
        <translation>DLI at the edge (mol·m⁻²·d⁻¹)</translation>
    </message>
    <message>
        <source>DLI moyenne (mol·m⁻²·j⁻¹)</source>
        <translation>Mean DLI (mol·m⁻²·d⁻¹)</translation>
    </message>
    <message>
        <source>PPFD au point visé (µmol·m⁻²·s⁻¹)</source>
        <translation>PPFD at the aimed point (µmol·m⁻²·s⁻¹)</translation>
    </message>
    <message>
        <source>DLI au point visé (mol·m⁻²·j⁻¹)</source>
        <translation>DLI at the aimed point (mol·m⁻²·d⁻¹)</translation>
    </message>
    <message>
        <source>Lumière du soleil</source>
        <translation>Sunlight</translation>
    </message>
    <message>
        <source>Fluorescent blanc froid</source>
        <translation>Cool-white fluorescent</translation>
    </message>
    <message>
        <source>Sodium haute pression</source>
        <translation>High-pressure sodium</translation>
    </message>
    <message>
        <source>Halogénures métalliques</source>
        <translation>Metal halide</translation>
    </message>
    <message>
        <source>Céramique 4200 K</source>
        <translation>Ceramic metal halide 4200 K</translation>
    </message>
    <message>
        <source>Céramique 3100 K</source>
        <translation>Ceramic metal halide 3100 K</translation>
    </message>
    <message>
        <source>Source de lumière</source>
        <translation>Light source</translation>
    </message>
    <message>
        <source>Facteur (µmol·m⁻²·s⁻¹ par lx)</source>
        <translation>Factor (µmol·m⁻²·s⁻¹ per lx)</translation>
    </message>
    <message>
        <source>Photopériode (h)</source>
        <translation>Photoperiod (h)</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Facteur tapé</source>
        <translation>Typed factor</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Échelle</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>%1 à %2 cm</source>
        <translation>%1 to %2 cm</translation>
    </message>
    <message>
        <source>oui</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>non</source>
        <translation>no</translation>
    </message>
    <message>
        <source>%1 = 2π(1 − cos(θ/2)), θ l&apos;%2 en radians (%3)</source>
        <translation>%1 = 2π(1 − cos(θ/2)), where θ is the %2 in radians (%3)</translation>
    </message>
    <message>
        <source>%1 = 2 × θ, θ l&apos;%2 en radians</source>
        <translation>%1 = 2 × θ, where θ is the %2 in radians</translation>
    </message>
    <message>
        <source>Photométrie d&apos;une lampe dont la lumière sort en cône.</source>
        <translation>Photometry of a lamp whose light leaves in a cone.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the lampe developers. Licence MIT.</source>
        <translation>Copyright © 2026 the lampe developers. MIT licence.</translation>
    </message>
    <message>
        <source>Formules en usage :</source>
        <translation>Formulas in use:</translation>
    </message>
    <message>
        <source>%1 = %2 × d², d la distance au plan en mètres (%3 ÷ 100)</source>
        <translation>%1 = %2 × d², where d is the distance to the plane in metres (%3 ÷ 100)</translation>
    </message>
    <message>
        <source>Manuel : man lampe, ou man -L fr lampe ; exemples dans /usr/share/doc/lampe/examples.</source>
        <translation>Manual: man lampe (in French: man -L fr lampe); examples in /usr/share/doc/lampe/examples.</translation>
    </message>
    <message>
        <source>Entrée&#xa0;: le curseur va à l&apos;angle tapé.</source>
        <translation>Return: the slider goes to the angle typed.</translation>
    </message>
    <message>
        <source>Entrée&#xa0;: le curseur de l&apos;angle va là où l&apos;angle solide est le plus proche.</source>
        <translation>Return: the angle slider goes where the solid angle is nearest.</translation>
    </message>
    <message>
        <source>Entrée&#xa0;: le curseur de la distance va là où la surface est la plus proche.</source>
        <translation>Return: the distance slider goes where the surface is nearest.</translation>
    </message>
    <message>
        <source>Entrée&#xa0;: le curseur va à la distance tapée.</source>
        <translation>Return: the slider goes to the distance typed.</translation>
    </message>
    <message>
        <source>Entrée&#xa0;: tout est recalculé.</source>
        <translation>Return: everything is recalculated.</translation>
    </message>
    <message>
        <source>Entrée&#xa0;: la puissance est choisie pour ce flux.</source>
        <translation>Return: the power is chosen for this flux.</translation>
    </message>
    <message>
        <source>Entrée&#xa0;: la puissance est choisie pour cette intensité.</source>
        <translation>Return: the power is chosen for this intensity.</translation>
    </message>
    <message>
        <source>Entrée&#xa0;: la puissance est choisie pour cet éclairement.</source>
        <translation>Return: the power is chosen for this illuminance.</translation>
    </message>
    <message>
        <source>Entrée dans un champ&#xa0;:</source>
        <translation>Return in a field:</translation>
    </message>
    <message>
        <source>Hors ligne : une fois chargée, la page calcule sans réseau ; le menu du navigateur l&apos;installe comme une application (« Installer » ou « Ajouter à l&apos;écran d&apos;accueil »).</source>
        <translation>Offline: once loaded, the page computes without a network; the browser’s menu installs it as an app (“Install” or “Add to Home screen”).</translation>
    </message>
    <message>
        <source>Manuel : manual\lampe.fr.html dans le dossier de lampe ; exemples dans son dossier examples.</source>
        <translation>Manual: manual\lampe.html in lampe&apos;s folder; examples in its examples folder.</translation>
    </message>
</context>
<context>
    <name>Share</name>
    <message>
        <source>Ce lien ne décrit pas un état de la lampe&#xa0;; la page démarre sans lui.</source>
        <translation>This link does not describe a state of the lamp; the page starts without it.</translation>
    </message>
    <message>
        <source>Partager et exporter</source>
        <translation>Share and export</translation>
    </message>
    <message>
        <source>Partager le lien</source>
        <translation>Share the link</translation>
    </message>
    <message>
        <source>Exporter (IES)</source>
        <translation>Export (IES)</translation>
    </message>
    <message>
        <source>Exporter (EULUMDAT)</source>
        <translation>Export (EULUMDAT)</translation>
    </message>
    <message>
        <source>Lien copié dans le presse-papiers.</source>
        <translation>Link copied to the clipboard.</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>périmé</source>
        <translation>out of date</translation>
    </message>
    <message>
        <source>%1 ; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>saisi, pas encore appliqué — Entrée pour l&apos;appliquer</source>
        <translation>typed, not applied yet — Return applies it</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>modéle lampe QLV204</source>
        <translation>Lamp model QLV204</translation>
    </message>
    <message>
        <source>Surface(m²)</source>
        <translation>Area (m²)</translation>
    </message>
    <message>
        <source>Angle solide(sr)</source>
        <translation>Solid angle (sr)</translation>
    </message>
    <message>
        <source>Angle d&apos;ouverture(°)</source>
        <translation>Opening angle (°)</translation>
    </message>
    <message>
        <source>Puissance(w)</source>
        <translation>Power (W)</translation>
    </message>
    <message>
        <source>Efficacité lumineuse(lm/W)</source>
        <translation>Luminous efficacy (lm/W)</translation>
    </message>
    <message>
        <source>Flux lumineux(lm)</source>
        <translation>Luminous flux (lm)</translation>
    </message>
    <message>
        <source>Intensité lumineux(cd)</source>
        <translation>Luminous intensity (cd)</translation>
    </message>
    <message>
        <source>Distance (cm)</source>
        <translation>Distance (cm)</translation>
    </message>
    <message>
        <source>Eclairement (lux)</source>
        <translation>Illuminance (lx)</translation>
    </message>
    <message>
        <source>change l&apos;echelle</source>
        <translation>Change scale</translation>
    </message>
    <message>
        <source>cône exact</source>
        <translation>Exact cone</translation>
    </message>
    <message>
        <source>Copier les résultats</source>
        <translation>Copy results</translation>
    </message>
    <message>
        <source>À propos de lampe</source>
        <translation>About lampe</translation>
    </message>
    <message>
        <source>Plan éclairé</source>
        <translation>Lit plane</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Ouvrir un luminaire…</source>
        <translation>Open a luminaire…</translation>
    </message>
    <message>
        <source>Luminaires récents</source>
        <translation>Recent luminaires</translation>
    </message>
    <message>
        <source>(aucun)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Ouvrir un luminaire</source>
        <translation>Open a luminaire</translation>
    </message>
    <message>
        <source>Fichiers photométriques (*.ies *.ldt *.IES *.LDT)</source>
        <translation>Photometric files (*.ies *.ldt *.IES *.LDT)</translation>
    </message>
    <message>
        <source>Tous les fichiers (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>le disque est plein</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>permission refusée</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>le système de fichiers est en lecture seule</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>le dossier n&apos;existe pas</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>l&apos;image n&apos;a pas pu être codée</source>
        <translation>the image could not be encoded</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire %1 : %2.</source>
        <translation>Cannot write %1: %2.</translation>
    </message>
</context>
</TS>
