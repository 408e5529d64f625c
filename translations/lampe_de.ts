<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr">
<context>
    <name>Calculator</name>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 est trop grand&#xa0;: au plus %2.</source>
        <translation>%1 ist zu groß: höchstens %2.</translation>
    </message>
    <message>
        <source>%1 est trop petit&#xa0;: au moins %2.</source>
        <translation>%1 ist zu klein: mindestens %2.</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas plus grand que 0&#xa0;: seul un nombre positif peut être visé.</source>
        <translation>%1 ist nicht größer als 0: Nur eine positive Zahl kann angestrebt werden.</translation>
    </message>
    <message>
        <source>%1 est hors de portée du curseur, qui va de %2 à %3&#xa0;; il s&apos;arrête à %4.</source>
        <translation>%1 liegt außerhalb der Reichweite des Schiebereglers, der von %2 bis %3 reicht; er bleibt bei %4 stehen.</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas plus grand que 0&#xa0;: aucune puissance ne donne alors la valeur visée.</source>
        <translation>%1 ist nicht größer als 0: Dann ergibt keine Leistung den angestrebten Wert.</translation>
    </message>
    <message>
        <source>il faudrait une puissance d&apos;environ %1 W, hors de ce qu&apos;elle peut valoir (de %2 à %3 W).</source>
        <translation>dafür wäre eine Leistung von etwa %1 W nötig, außerhalb dessen, was sie annehmen kann (%2 bis %3 W).</translation>
    </message>
    <message>
        <source>%1&#xa0;; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un nombre plus grand que 0.</source>
        <translation>%1 ist keine Zahl größer als 0.</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>%1 est hors de la plage des nombres.</source>
        <translation>%1 liegt außerhalb des Zahlenbereichs.</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un nombre valide&#xa0;; le séparateur décimal est %2.</source>
        <translation>%1 ist keine gültige Zahl; das Dezimaltrennzeichen ist %2.</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un nombre valide.</source>
        <translation>%1 ist keine gültige Zahl.</translation>
    </message>
    <message>
        <source>«&#xa0;»</source>
        <translation>„“</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>„%1“</translation>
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
        <translation>Skriptzeilen:
  angle N              den Winkelregler auf N stellen (7 bis 180)
  distance N           den Abstandsregler auf N stellen (0 bis 8)
  click                „Skala wechseln“ anklicken
  cone on|off          „Exakter Kegel“ an- oder abwählen wie ein Klick (nichts
                       geschieht, wenn es schon so ist)
  type FELD TEXT       den Text von Edit1 ... Edit9 durch TEXT ersetzen
  enter ELEMENT        die Eingabetaste in Edit1 ... Edit9 oder auf Button1
                       drücken: in Edit1 und Edit4 geht der Regler zum
                       eingegebenen Winkel oder Abstand; in Edit2 (Raumwinkel)
                       und Edit3 (Fläche) zur Stellung mit dem nächsten Wert; in
                       Edit5 und Edit6 wird alles neu berechnet; in Edit7
                       (Lichtstrom), Edit8 (Lichtstärke) und Edit9
                       (Beleuchtungsstärke) wird die Leistung, die den
                       eingegebenen Wert ergibt, in Edit5 geschrieben und alles
                       neu berechnet
  key ELEMENT TASTE    Left, Right, Up, Down, PageUp, PageDown, Home oder End
                       auf TrackBar1, TrackBar2, Edit1 ... Edit9 oder Button1
                       drücken
  resize B H           die Größe des Fensterinhalts festlegen
  screenshot DATEI     den Fensterinhalt im Bildformat speichern, das die
                       Endung von DATEI nennt (png, jpg, bmp, ...)
  print                Edit1 ... Edit9 schreiben, je eine Zeile NAME&lt;TAB&gt;TEXT
  copy                 schreiben, was „Ergebnisse kopieren“ kopiert:
                       Beschriftung und Text jedes Felds (und „veraltet“ für
                       ein veraltetes Feld), dann Skala und Modell
  plane                die Werte der beleuchteten Ebene schreiben, Zeilen
                       BESCHRIFTUNG&lt;TAB&gt;TEXT: Abstand, Durchmesser und Fläche
                       des Lichtflecks, Beleuchtungsstärke in der Mitte, am Rand
                       und im Mittel (und den Abstand für die gewünschte
                       Beleuchtungsstärke, sobald eine gesetzt ist)
  plane table          die Kegeltabelle schreiben: eine Kopfzeile, dann eine
                       Zeile dieser sechs Spalten je Abstand der Skala
  units metric|imperial  m, m² und lx, oder ft, ft² und fc, in der Ebene
  target E             die gewünschte Beleuchtungsstärke E setzen (lx, oder fc)
  export csv|svg|png DATEI  die Kegeltabelle als CSV oder das Kegeldiagramm
                       als SVG oder PNG schreiben
  export ies|ldt DATEI  die Lampe als IES-LM-63-2019- oder EULUMDAT-Datei
                       schreiben (verweigert, solange ein Ergebnis veraltet ist)
  # ...                ein Kommentar; leere Zeilen werden auch übersprungen
</translation>
    </message>
    <message>
        <source>Les options propres à Qt sont prises comme dans tout programme Qt : -platform
NOM, -style NOM, -stylesheet FICHIER, -reverse, -qwindowgeometry GÉOMÉTRIE et
les autres (voir la documentation de Qt). Avec --script la fenêtre est
toujours hors écran, et -platform y est ignorée.
</source>
        <translation>Die Optionen von Qt gelten wie in jedem Qt-Programm: -platform NAME, -style
NAME, -stylesheet DATEI, -reverse, -qwindowgeometry GEOMETRIE und die anderen
(siehe die Dokumentation von Qt). Mit --script ist das Fenster immer ohne
Bildschirm, -platform bleibt dort unbeachtet.
</translation>
    </message>
    <message>
        <source>Manuel : manual\lampe.fr.html dans le dossier de lampe ; exemples de scripts
dans son dossier examples. Dans une invite de commandes, lampe attend la fin du
programme et met son code de retour dans %ERRORLEVEL%.
</source>
        <translation>Handbuch: manual\lampe.de.html im Ordner von lampe; Beispielskripte in seinem
Ordner examples. In einer Eingabeaufforderung wartet lampe auf das Ende des
Programms und legt seinen Rückgabewert in %ERRORLEVEL% ab.
</translation>
    </message>
    <message>
        <source>Les options propres à Qt sont prises comme dans tout programme Qt : -platform
NOM, -display ÉCRAN, -style NOM, -stylesheet FICHIER, -reverse,
-qwindowgeometry GÉOMÉTRIE et les autres (voir qt6options(7)). Avec --script
la fenêtre est toujours hors écran, et -platform et -display y sont ignorées.
</source>
        <translation>Die Optionen von Qt gelten wie in jedem Qt-Programm: -platform NAME, -display
ANZEIGE, -style NAME, -stylesheet DATEI, -reverse, -qwindowgeometry GEOMETRIE
und die anderen (siehe qt6options(7)). Mit --script ist das Fenster immer
ohne Bildschirm, -platform und -display bleiben dort unbeachtet.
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
        <translation>Optionen:
  --script DATEI  das Fenster ohne Bildschirm ausführen und die Zeilen von DATEI
                 (- für die Standardeingabe) auf seine Bedienelemente anwenden
  --format=F     wie print, copy, plane und plane table schreiben: tsv (durch
                 Tabulatoren getrennt, die Vorgabe), csv (RFC 4180, eine
                 Kopfzeile der Beschriftungen, „;“ zwischen den Spalten, wo das
                 Dezimaltrennzeichen ein Komma ist; print und copy) oder json
                 (ein Objekt je Befehl, nach Namen der Bedienelemente oder
                 Werte, mit &quot;stale&quot;)
  --strict       ein Skript, das eine Meldung zeigte, endet mit 3
  --help         diese Hilfe zeigen und beenden
  --version      die Version zeigen und beenden
</translation>
    </message>
    <message>
        <source>Les nombres prennent le séparateur décimal des paramètres régionaux de Windows
(Région, Format), et les textes la langue d&apos;affichage de Windows : français,
anglais ou allemand.
</source>
        <translation>Zahlen verwenden das Dezimaltrennzeichen der Windows-Regionseinstellungen
(Region, Format), die Texte die Anzeigesprache von Windows: Französisch,
Englisch oder Deutsch.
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
        <translation>Aufruf: lampe [--script DATEI] [--format=tsv|csv|json] [--strict] [QT-OPTION...]
Photometrie des Lichtkegels einer Lampe: Öffnungswinkel und Abstand einstellen,
Leistung und Lichtausbeute eingeben, Raumwinkel, beleuchtete Fläche,
Lichtstrom, Lichtstärke und Beleuchtungsstärke ablesen. Der Raumwinkel ist der
des Programmmodells, das Doppelte des Winkels im Bogenmaß, oder mit
„Exakter Kegel“ der des exakten Kegels, 2π(1 − cos(θ/2)).
</translation>
    </message>
    <message>
        <source>Les nombres prennent le séparateur décimal des paramètres régionaux de
l&apos;utilisateur (LC_ALL, LC_NUMERIC, LANG), et les textes sa langue (LANGUAGE,
LC_ALL, LC_MESSAGES, LANG) : français, anglais ou allemand.
</source>
        <translation>Zahlen verwenden das Dezimaltrennzeichen der Benutzereinstellungen (LC_ALL,
LC_NUMERIC, LANG), die Texte die Sprache des Benutzers (LANGUAGE, LC_ALL,
LC_MESSAGES, LANG): Französisch, Englisch oder Deutsch.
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
        <translation>Eine Meldung, die das Fenster zeigen würde, geht als „error: MELDUNG“ auf die
Standardfehlerausgabe, und das Skript läuft weiter; eine Bewegung über den
Bereich eines Reglers hinaus wird begrenzt und als „script:ZEILE: ...“ gemeldet,
ebenso ein eingegebener Wert außerhalb der Reichweite eines Reglers; eine
fehlerhafte Zeile beendet das Skript mit „script:ZEILE: was falsch ist“, ebenso
eine Datei, die nicht geschrieben werden kann, oder ein abgewiesener Export.
Die Meldungen des Fensters, die Ablehnungen und die Dateien, die nicht
geschrieben werden können, stehen in der Sprache des Benutzers; was an einer
Zeile falsch ist und die begrenzten Bewegungen auf Englisch, wie die Wörter
des Skripts.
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
        <translation>Rückgabewert: 0 bei Erfolg, 1, wenn das Skript nicht gelesen werden kann (etwa
ein Ordner) oder ein Bildschirmfoto oder eine exportierte Datei nicht
geschrieben werden kann oder abgewiesen wird (oder kein Bildschirm geöffnet
werden kann und es kein Skript gibt), 2 für eine fehlerhafte Skript- oder
Befehlszeile, 3 mit --strict, wenn das Skript eine Meldung gezeigt hat.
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
        <translation>  open DATEI           eine gemessene Leuchte lesen, eine IES- oder
                       EULUMDAT-Datei (als Ganzes abgewiesen, mit ihrer
                       fehlerhaften Zeile; das Formular bleibt, wie es ist)
  luminaire            ihre Werte schreiben, Zeilen BESCHRIFTUNG&lt;TAB&gt;TEXT:
                       Lichtströme, Wirkungsgrade, Lichtausbeute, größte
                       Lichtstärke, Halbwerts- und Zehntelwertswinkel („—“ für
                       einen nicht definierten Wert; mit --format=json ein
                       Objekt)
  luminaire plane H    die Beleuchtungsstärke der Ebene H darunter und die
                       Breiten der Lichtflecke schreiben, dann eine Zeile C, γ,
                       Abstand und Beleuchtungsstärke je γ-Winkel der Datei
                       unter 90° (H gilt danach für die Isoluxlinien und use;
                       anfangs 2,5)
  use                  die Lampe der Leuchte ins Formular übernehmen: ihre
                       Leistung, ihre Lichtausbeute, den Winkel, der ihrem
                       Halbwertswinkel am nächsten ist, und den Abstand, der H
                       am nächsten ist; plane schreibt danach auch die Leuchte
                       neben dem Kegel
  export polar|isolux svg|png DATEI  die Polarkurve oder die Isoluxlinien der
                       Ebene H darunter schreiben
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
        <translation>  aim GRAD             die Lampe um GRAD (0 bis 89) aus der Normalen der
                       Ebene neigen, der Abstand bleibt der des Zielpunkts
                       entlang des Strahls; plane schreibt dann die Höhe der
                       Lampe, Abstand und Beleuchtungsstärke des Zielpunkts
                       und des nahen und fernen Rands, Länge, Breite und
                       Fläche des Flecks („∞“, wo er den Horizont erreicht);
                       aim 0 richtet sie wieder senkrecht aus
  plants QUELLE|FAKTOR [STUNDEN]  in plane auch die PPFD
                       (µmol·m⁻²·s⁻¹ = lx × FAKTOR) in der Mitte, am Rand und
                       im Mittel schreiben, dann die DLI über STUNDEN (16 zu
                       Beginn, mehr als 0 und höchstens 24); QUELLE sun,
                       fluorescent, hps, mh, cmh4200 oder cmh3100; plants off
                       nimmt sie weg
  target ppfd|dli X    in Edit5 die Leistung setzen, die in der Mitte die PPFD
                       oder DLI X ergibt (nach plants), und alles neu berechnen
  target aim E         ebenso für die Beleuchtungsstärke E (lx oder fc) am
                       Zielpunkt (nach aim)
</translation>
    </message>
</context>
<context>
    <name>Luminaire</name>
    <message>
        <source>Impossible de lire %1&#xa0;: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre.</source>
        <translation>Zeile %1: „%2“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: le fichier s&apos;arrête avant la fin de ses nombres.</source>
        <translation>Zeile %1: Die Datei endet vor ihren Zahlen.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: l&apos;angle %2 n&apos;est pas entre %3 et %4.</source>
        <translation>Zeile %1: Der Winkel %2 liegt nicht zwischen %3 und %4.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: les angles doivent croître&#xa0;: %2 après %3.</source>
        <translation>Zeile %1: Die Winkel müssen steigen: %2 nach %3.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: les angles listés ne suivent pas les pas Dc ou Dg annoncés&#xa0;; les angles listés sont pris.</source>
        <translation>Zeile %1: Die aufgeführten Winkel folgen nicht den angegebenen Schritten Dc oder Dg; die aufgeführten Winkel werden genommen.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: %2 angles γ, quand EULUMDAT en permet 361.</source>
        <translation>Zeile %1: %2 γ-Winkel, wo EULUMDAT 361 zulässt.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: %2 intensités négatives, lues comme 0.</source>
        <translation>Zeile %1: %2 negative Lichtstärken, als 0 gelesen.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: plus de valeurs que les nombres d&apos;angles n&apos;en annoncent.</source>
        <translation>Zeile %1: mehr Werte, als die Anzahlen der Winkel ankündigen.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: le texte qui suit le tableau est ignoré.</source>
        <translation>Zeile %1: Der Text nach der Tabelle wird übergangen.</translation>
    </message>
    <message>
        <source>Flux du luminaire (lm)</source>
        <translation>Leuchtenlichtstrom (lm)</translation>
    </message>
    <message>
        <source>Flux vers le bas, 0 à 90° (lm)</source>
        <translation>Lichtstrom nach unten, 0 bis 90° (lm)</translation>
    </message>
    <message>
        <source>Flux vers le haut, 90 à 180° (lm)</source>
        <translation>Lichtstrom nach oben, 90 bis 180° (lm)</translation>
    </message>
    <message>
        <source>Flux de 0 à 30° (lm)</source>
        <translation>Lichtstrom von 0 bis 30° (lm)</translation>
    </message>
    <message>
        <source>Flux de 0 à 40° (lm)</source>
        <translation>Lichtstrom von 0 bis 40° (lm)</translation>
    </message>
    <message>
        <source>Flux de 0 à 60° (lm)</source>
        <translation>Lichtstrom von 0 bis 60° (lm)</translation>
    </message>
    <message>
        <source>Flux de 0 à 90° (lm)</source>
        <translation>Lichtstrom von 0 bis 90° (lm)</translation>
    </message>
    <message>
        <source>Flux des lampes (lm)</source>
        <translation>Lampenlichtstrom (lm)</translation>
    </message>
    <message>
        <source>Rendement (LOR)</source>
        <translation>Leuchtenbetriebswirkungsgrad (LOR)</translation>
    </message>
    <message>
        <source>Rendement vers le bas (DLOR)</source>
        <translation>Wirkungsgrad nach unten (DLOR)</translation>
    </message>
    <message>
        <source>Rendement vers le haut (ULOR)</source>
        <translation>Wirkungsgrad nach oben (ULOR)</translation>
    </message>
    <message>
        <source>Efficacité du luminaire (lm/W)</source>
        <translation>Leuchtenlichtausbeute (lm/W)</translation>
    </message>
    <message>
        <source>Intensité maximale (cd)</source>
        <translation>Größte Lichtstärke (cd)</translation>
    </message>
    <message>
        <source>Plan C de l&apos;intensité maximale (°)</source>
        <translation>C-Ebene der größten Lichtstärke (°)</translation>
    </message>
    <message>
        <source>Angle γ de l&apos;intensité maximale (°)</source>
        <translation>γ-Winkel der größten Lichtstärke (°)</translation>
    </message>
    <message>
        <source>Angle du faisceau, C0–C180 (°)</source>
        <translation>Halbwertswinkel, C0–C180 (°)</translation>
    </message>
    <message>
        <source>Angle du faisceau, C90–C270 (°)</source>
        <translation>Halbwertswinkel, C90–C270 (°)</translation>
    </message>
    <message>
        <source>Angle de champ, C0–C180 (°)</source>
        <translation>Zehntelwertswinkel, C0–C180 (°)</translation>
    </message>
    <message>
        <source>Angle de champ, C90–C270 (°)</source>
        <translation>Zehntelwertswinkel, C90–C270 (°)</translation>
    </message>
    <message>
        <source>Angle du faisceau CIE, C0–C180 (°)</source>
        <translation>Halbwertswinkel nach CIE, C0–C180 (°)</translation>
    </message>
    <message>
        <source>Angle du faisceau CIE, C90–C270 (°)</source>
        <translation>Halbwertswinkel nach CIE, C90–C270 (°)</translation>
    </message>
    <message>
        <source>Angle de champ CIE, C0–C180 (°)</source>
        <translation>Zehntelwertswinkel nach CIE, C0–C180 (°)</translation>
    </message>
    <message>
        <source>Angle de champ CIE, C90–C270 (°)</source>
        <translation>Zehntelwertswinkel nach CIE, C90–C270 (°)</translation>
    </message>
    <message>
        <source>Éclairement sous le luminaire (lx)</source>
        <translation>Beleuchtungsstärke unter der Leuchte (lx)</translation>
    </message>
    <message>
        <source>Largeur du faisceau, C0–C180 (m)</source>
        <translation>Breite des Halbwertskegels, C0–C180 (m)</translation>
    </message>
    <message>
        <source>Largeur du faisceau, C90–C270 (m)</source>
        <translation>Breite des Halbwertskegels, C90–C270 (m)</translation>
    </message>
    <message>
        <source>Largeur du champ, C0–C180 (m)</source>
        <translation>Breite des Zehntelwertskegels, C0–C180 (m)</translation>
    </message>
    <message>
        <source>Largeur du champ, C90–C270 (m)</source>
        <translation>Breite des Zehntelwertskegels, C90–C270 (m)</translation>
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
        <translation>Abstand (m)</translation>
    </message>
    <message>
        <source>Éclairement (lx)</source>
        <translation>Beleuchtungsstärke (lx)</translation>
    </message>
    <message>
        <source>Le LOR annoncé, %1&#xa0;%, s&apos;écarte de plus de 1&#xa0;% de celui calculé, %2&#xa0;%.</source>
        <translation>Der angegebene LOR, %1 %, weicht um mehr als 1 % vom berechneten ab, %2 %.</translation>
    </message>
    <message>
        <source>La part du flux vers le bas annoncée, %1&#xa0;%, s&apos;écarte de plus de 1&#xa0;% de celle calculée, %2&#xa0;%.</source>
        <translation>Der angegebene Lichtstromanteil nach unten, %1 %, weicht um mehr als 1 % vom berechneten ab, %2 %.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: le fichier dépasse 4 Mio.</source>
        <translation>Zeile %1: Die Datei ist größer als 4 MiB.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: %2 n&apos;est pas un nombre entier de %3 à %4.</source>
        <translation>Zeile %1: %2 ist keine ganze Zahl von %3 bis %4.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: il manque la ligne TILT=.</source>
        <translation>Zeile %1: Die Zeile TILT= fehlt.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: le facteur d&apos;inclinaison %2 est négatif.</source>
        <translation>Zeile %1: Der Neigungsfaktor %2 ist negativ.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: la table d&apos;inclinaison ne couvre pas 0°&#xa0;; le facteur de son bout le plus proche, %2, est pris.</source>
        <translation>Zeile %1: Die Neigungstabelle reicht nicht bis 0°; der Faktor ihres nächsten Endes, %2, wird genommen.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: TILT=%2 renvoie à un autre fichier, que lampe ne lit pas&#xa0;; la table doit être dans le fichier (TILT=INCLUDE).</source>
        <translation>Zeile %1: TILT=%2 verweist auf eine andere Datei, die lampe nicht liest; die Tabelle muss in der Datei stehen (TILT=INCLUDE).</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: le multiplicateur des candelas %2 n&apos;est pas positif.</source>
        <translation>Zeile %1: Der Candela-Multiplikator %2 ist nicht positiv.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: photométrie de type %2&#xa0;; lampe ne lit que le type C.</source>
        <translation>Zeile %1: Photometrie des Typs %2; lampe liest nur den Typ C.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: des angles horizontaux de %2 à %3&#xa0;: ils vont de 0 à 0, 90, 180 ou jusqu&apos;à 360, ou de 90 à 270.</source>
        <translation>Zeile %1: horizontale Winkel von %2 bis %3: Sie reichen von 0 bis 0, 90, 180 oder bis 360, oder von 90 bis 270.</translation>
    </message>
    <message>
        <source>Le plan C360 diffère du plan C0&#xa0;; il est pris tel quel.</source>
        <translation>Die Ebene C360 weicht von der Ebene C0 ab; sie wird genommen, wie sie ist.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: plus de 400&#xa0;000 nombres.</source>
        <translation>Zeile %1: mehr als 400.000 Zahlen.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: l&apos;angle %2 a plus de 20 décimales.</source>
        <translation>Zeile %1: Der Winkel %2 hat mehr als 20 Nachkommastellen.</translation>
    </message>
    <message>
        <source>Éclairement sous le luminaire (fc)</source>
        <translation>Beleuchtungsstärke unter der Leuchte (fc)</translation>
    </message>
    <message>
        <source>Largeur du faisceau, C0–C180 (ft)</source>
        <translation>Breite des Halbwertskegels, C0–C180 (ft)</translation>
    </message>
    <message>
        <source>Largeur du faisceau, C90–C270 (ft)</source>
        <translation>Breite des Halbwertskegels, C90–C270 (ft)</translation>
    </message>
    <message>
        <source>Largeur du champ, C0–C180 (ft)</source>
        <translation>Breite des Zehntelwertskegels, C0–C180 (ft)</translation>
    </message>
    <message>
        <source>Largeur du champ, C90–C270 (ft)</source>
        <translation>Breite des Zehntelwertskegels, C90–C270 (ft)</translation>
    </message>
    <message>
        <source>Écart (ft)</source>
        <translation>Abstand (ft)</translation>
    </message>
    <message>
        <source>Éclairement (fc)</source>
        <translation>Beleuchtungsstärke (fc)</translation>
    </message>
    <message>
        <source>Courbe polaire de %1</source>
        <translation>Polarkurve von %1</translation>
    </message>
    <message>
        <source>Faisceau&#xa0;: 50&#xa0;% du maximum</source>
        <translation>Halbwertswinkel: 50&#xa0;% des Maximums</translation>
    </message>
    <message>
        <source>Champ&#xa0;: 10&#xa0;% du maximum</source>
        <translation>Zehntelwertswinkel: 10&#xa0;% des Maximums</translation>
    </message>
    <message>
        <source>Isolux de %1 à %2 %3 au-dessus du plan</source>
        <translation>Isoluxlinien von %1 in %2 %3 Höhe über der Ebene</translation>
    </message>
    <message>
        <source>Lignes isolux (%1)&#xa0;: %2</source>
        <translation>Isoluxlinien (%1): %2</translation>
    </message>
    <message>
        <source>Aucun luminaire n&apos;est ouvert.</source>
        <translation>Keine Leuchte ist geöffnet.</translation>
    </message>
    <message>
        <source>Le fichier ne donne pas la puissance du luminaire&#xa0;: il ne peut pas aller dans le formulaire.</source>
        <translation>Die Datei nennt keine Leistung der Leuchte: Sie kann nicht ins Formular übernommen werden.</translation>
    </message>
    <message>
        <source>Hauteur&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un nombre plus grand que 0.</source>
        <translation>Höhe: „%1“ ist keine Zahl größer als 0.</translation>
    </message>
    <message>
        <source>faisceau %1 · champ %2</source>
        <translation>Halbwertswinkel %1 · Zehntelwertswinkel %2</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: le flux des lampes %2 n&apos;est pas positif.</source>
        <translation>Zeile %1: Der Lampenlichtstrom %2 ist nicht positiv.</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: le facteur de ballast %2 n&apos;est pas positif.</source>
        <translation>Zeile %1: Der Vorschaltgerätefaktor %2 ist nicht positiv.</translation>
    </message>
</context>
<context>
    <name>LuminaireWindow</name>
    <message>
        <source>Utiliser dans le formulaire</source>
        <translation>Ins Formular übernehmen</translation>
    </message>
    <message>
        <source>Exporter la courbe polaire…</source>
        <translation>Polarkurve exportieren…</translation>
    </message>
    <message>
        <source>Exporter l&apos;isolux…</source>
        <translation>Isoluxlinien exportieren…</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Luminaire</source>
        <translation>Leuchte</translation>
    </message>
    <message>
        <source>Fabricant</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Référence</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>Lampe</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Hauteur du plan (ft)</source>
        <translation>Höhe über der Ebene (ft)</translation>
    </message>
    <message>
        <source>Hauteur du plan (m)</source>
        <translation>Höhe über der Ebene (m)</translation>
    </message>
</context>
<context>
    <name>Manifest</name>
    <message>
        <source>lampe — modéle lampe QLV204</source>
        <translation>lampe — Lampenmodell QLV204</translation>
    </message>
    <message>
        <source>Photométrie d&apos;une lampe dont la lumière sort en cône : angle solide, surface éclairée, flux, intensité et éclairement, aux chiffres exacts.</source>
        <translation>Photometrie einer Lampe, deren Licht als Kegel austritt: Raumwinkel, beleuchtete Fläche, Lichtstrom, Lichtstärke und Beleuchtungsstärke, auf die Ziffer genau.</translation>
    </message>
    <message>
        <source>lampe sur un téléphone</source>
        <translation>lampe auf einem Smartphone</translation>
    </message>
    <message>
        <source>lampe dans un navigateur de bureau</source>
        <translation>lampe in einem Desktop-Browser</translation>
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
        <translation>Lichtkegel der Lampe, Öffnung %1°</translation>
    </message>
    <message>
        <source>Faisceau de la lampe, effacé</source>
        <translation>Lichtkegel der Lampe, gelöscht</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Ce navigateur n&apos;exécute pas WebAssembly&#xa0;: lampe ne peut pas calculer ici. Activez-le, ou ouvrez la page dans un navigateur récent.</source>
        <translation>Dieser Browser führt kein WebAssembly aus: lampe kann hier nicht rechnen. Schalten Sie es ein, oder öffnen Sie die Seite in einem aktuellen Browser.</translation>
    </message>
    <message>
        <source>Le module des luminaires n&apos;a pas pu être chargé.</source>
        <translation>Das Modul der Leuchten konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>Photometric</name>
    <message>
        <source>Rien à exporter&#xa0;: les résultats sont périmés ou vides.</source>
        <translation>Nichts zu exportieren: Die Ergebnisse sind veraltet oder leer.</translation>
    </message>
</context>
<context>
    <name>Plane</name>
    <message>
        <source>Distance (%1)</source>
        <translation>Abstand (%1)</translation>
    </message>
    <message>
        <source>Diamètre de la tache (%1)</source>
        <translation>Lichtfleckdurchmesser (%1)</translation>
    </message>
    <message>
        <source>Surface de la tache (%1)</source>
        <translation>Lichtfleckfläche (%1)</translation>
    </message>
    <message>
        <source>Éclairement au centre (%1)</source>
        <translation>Beleuchtungsstärke in der Mitte (%1)</translation>
    </message>
    <message>
        <source>Éclairement au bord (%1)</source>
        <translation>Beleuchtungsstärke am Rand (%1)</translation>
    </message>
    <message>
        <source>Éclairement moyen (%1)</source>
        <translation>Mittlere Beleuchtungsstärke (%1)</translation>
    </message>
    <message>
        <source>Distance pour %1 %2 (%3)</source>
        <translation>Abstand für %1 %2 (%3)</translation>
    </message>
    <message>
        <source>Tableau du cône</source>
        <translation>Kegeltabelle</translation>
    </message>
    <message>
        <source>Éclairement voulu&#xa0;: %1 n&apos;est pas un nombre plus grand que 0.</source>
        <translation>Gewünschte Beleuchtungsstärke: %1 ist keine Zahl größer als 0.</translation>
    </message>
    <message>
        <source>Éclairement voulu&#xa0;: %1</source>
        <translation>Gewünschte Beleuchtungsstärke: %1</translation>
    </message>
    <message>
        <source>Luminaire, éclairement au centre (%1)</source>
        <translation>Leuchte, Beleuchtungsstärke in der Mitte (%1)</translation>
    </message>
    <message>
        <source>Luminaire, éclairement au bord (%1)</source>
        <translation>Leuchte, Beleuchtungsstärke am Rand (%1)</translation>
    </message>
    <message>
        <source>Luminaire / cône, au centre</source>
        <translation>Leuchte / Kegel, in der Mitte</translation>
    </message>
    <message>
        <source>Luminaire / cône, au bord</source>
        <translation>Leuchte / Kegel, am Rand</translation>
    </message>
    <message>
        <source>Hauteur de la lampe (%1)</source>
        <translation>Lampenhöhe (%1)</translation>
    </message>
    <message>
        <source>Point visé&#xa0;: distance au pied (%1)</source>
        <translation>Zielpunkt: Abstand vom Fußpunkt (%1)</translation>
    </message>
    <message>
        <source>Éclairement au point visé (%1)</source>
        <translation>Beleuchtungsstärke am Zielpunkt (%1)</translation>
    </message>
    <message>
        <source>Bord proche&#xa0;: distance au pied (%1)</source>
        <translation>Naher Rand: Abstand vom Fußpunkt (%1)</translation>
    </message>
    <message>
        <source>Éclairement au bord proche (%1)</source>
        <translation>Beleuchtungsstärke am nahen Rand (%1)</translation>
    </message>
    <message>
        <source>Bord lointain&#xa0;: distance au pied (%1)</source>
        <translation>Ferner Rand: Abstand vom Fußpunkt (%1)</translation>
    </message>
    <message>
        <source>Éclairement au bord lointain (%1)</source>
        <translation>Beleuchtungsstärke am fernen Rand (%1)</translation>
    </message>
    <message>
        <source>Longueur de la tache visée (%1)</source>
        <translation>Länge des Zielflecks (%1)</translation>
    </message>
    <message>
        <source>Largeur de la tache visée (%1)</source>
        <translation>Breite des Zielflecks (%1)</translation>
    </message>
    <message>
        <source>Surface de la tache visée (%1)</source>
        <translation>Fläche des Zielflecks (%1)</translation>
    </message>
    <message>
        <source>Inclinaison&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un nombre de 0 à 89 degrés.</source>
        <translation>Neigung: „%1“ ist keine Zahl von 0 bis 89 Grad.</translation>
    </message>
    <message>
        <source>PPFD voulue</source>
        <translation>Gewünschte PPFD</translation>
    </message>
    <message>
        <source>DLI voulue</source>
        <translation>Gewünschte DLI</translation>
    </message>
    <message>
        <source>Éclairement voulu au point visé</source>
        <translation>Gewünschte Beleuchtungsstärke am Zielpunkt</translation>
    </message>
    <message>
        <source>aucune source de lumière n&apos;est choisie.</source>
        <translation>keine Lichtquelle ist gewählt.</translation>
    </message>
    <message>
        <source>la lampe n&apos;est pas inclinée.</source>
        <translation>die Lampe ist nicht geneigt.</translation>
    </message>
    <message>
        <source>Inclinaison (°)</source>
        <translation>Neigung (°)</translation>
    </message>
    <message>
        <source>PPFD voulue (µmol·m⁻²·s⁻¹)</source>
        <translation>Gewünschte PPFD (µmol·m⁻²·s⁻¹)</translation>
    </message>
    <message>
        <source>DLI voulue (mol·m⁻²·j⁻¹)</source>
        <translation>Gewünschte DLI (mol·m⁻²·d⁻¹)</translation>
    </message>
    <message>
        <source>Éclairement voulu au point visé (lx)</source>
        <translation>Gewünschte Beleuchtungsstärke am Zielpunkt (lx)</translation>
    </message>
    <message>
        <source>Éclairement voulu au point visé (fc)</source>
        <translation>Gewünschte Beleuchtungsstärke am Zielpunkt (fc)</translation>
    </message>
    <message>
        <source>La lampe inclinée et sa tache</source>
        <translation>Die geneigte Lampe und ihr Fleck</translation>
    </message>
</context>
<context>
    <name>PlaneWindow</name>
    <message>
        <source>Plan éclairé</source>
        <translation>Beleuchtete Ebene</translation>
    </message>
    <message>
        <source>Métrique (m, m², lx)</source>
        <translation>Metrisch (m, m², lx)</translation>
    </message>
    <message>
        <source>Impérial (ft, ft², fc)</source>
        <translation>Angloamerikanisch (ft, ft², fc)</translation>
    </message>
    <message>
        <source>Exporter le tableau (CSV)…</source>
        <translation>Tabelle exportieren (CSV)…</translation>
    </message>
    <message>
        <source>Exporter le diagramme (SVG)…</source>
        <translation>Diagramm exportieren (SVG)…</translation>
    </message>
    <message>
        <source>Exporter le diagramme (PNG)…</source>
        <translation>Diagramm exportieren (PNG)…</translation>
    </message>
    <message>
        <source>Éclairement voulu (lx)</source>
        <translation>Gewünschte Beleuchtungsstärke (lx)</translation>
    </message>
    <message>
        <source>Éclairement voulu (fc)</source>
        <translation>Gewünschte Beleuchtungsstärke (fc)</translation>
    </message>
    <message>
        <source>position en cours</source>
        <translation>aktuelle Position</translation>
    </message>
    <message>
        <source>Unités</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Fermer le plan éclairé (F3)</source>
        <translation>Beleuchtete Ebene schließen (F3)</translation>
    </message>
    <message>
        <source>Le luminaire %1 à la même distance</source>
        <translation>Die Leuchte %1 im gleichen Abstand</translation>
    </message>
</context>
<context>
    <name>Plants</name>
    <message>
        <source>Source de lumière&#xa0;: «&#xa0;%1&#xa0;» n&apos;est ni une source connue ni un facteur plus grand que 0.</source>
        <translation>Lichtquelle: „%1“ ist weder eine bekannte Quelle noch ein Faktor größer als 0.</translation>
    </message>
    <message>
        <source>Photopériode&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un nombre d&apos;heures plus grand que 0 et d&apos;au plus 24.</source>
        <translation>Photoperiode: „%1“ ist keine Stundenzahl größer als 0 und höchstens 24.</translation>
    </message>
    <message>
        <source>PPFD au centre (µmol·m⁻²·s⁻¹)</source>
        <translation>PPFD in der Mitte (µmol·m⁻²·s⁻¹)</translation>
    </message>
    <message>
        <source>PPFD au bord (µmol·m⁻²·s⁻¹)</source>
        <translation>PPFD am Rand (µmol·m⁻²·s⁻¹)</translation>
    </message>
    <message>
        <source>PPFD moyenne (µmol·m⁻²·s⁻¹)</source>
        <translation>Mittlere PPFD (µmol·m⁻²·s⁻¹)</translation>
    </message>
    <message>
        <source>DLI au centre (mol·m⁻²·j⁻¹)</source>
        <translation>DLI in der Mitte (mol·m⁻²·d⁻¹)</translation>
    </message>
    <message>
        <source>DLI au bord (mol·m⁻²·j⁻¹)</source>
        <translation>DLI am Rand (mol·m⁻²·d⁻¹)</translation>
    </message>
    <message>
        <source>DLI moyenne (mol·m⁻²·j⁻¹)</source>
        <translation>Mittlere DLI (mol·m⁻²·d⁻¹)</translation>
    </message>
    <message>
        <source>PPFD au point visé (µmol·m⁻²·s⁻¹)</source>
        <translation>PPFD am Zielpunkt (µmol·m⁻²·s⁻¹)</translation>
    </message>
    <message>
        <source>DLI au point visé (mol·m⁻²·j⁻¹)</source>
        <translation>DLI am Zielpunkt (mol·m⁻²·d⁻¹)</translation>
    </message>
    <message>
        <source>Lumière du soleil</source>
        <translation>Sonnenlicht</translation>
    </message>
    <message>
        <source>Fluorescent blanc froid</source>
        <translation>Leuchtstofflampe kaltweiß</translation>
    </message>
    <message>
        <source>Sodium haute pression</source>
        <translation>Natriumdampf-Hochdrucklampe</translation>
    </message>
    <message>
        <source>Halogénures métalliques</source>
        <translation>Halogen-Metalldampflampe</translation>
    </message>
    <message>
        <source>Céramique 4200 K</source>
        <translation>Keramik-Halogen-Metalldampf 4200 K</translation>
    </message>
    <message>
        <source>Céramique 3100 K</source>
        <translation>Keramik-Halogen-Metalldampf 3100 K</translation>
    </message>
    <message>
        <source>Source de lumière</source>
        <translation>Lichtquelle</translation>
    </message>
    <message>
        <source>Facteur (µmol·m⁻²·s⁻¹ par lx)</source>
        <translation>Faktor (µmol·m⁻²·s⁻¹ je lx)</translation>
    </message>
    <message>
        <source>Photopériode (h)</source>
        <translation>Photoperiode (h)</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Facteur tapé</source>
        <translation>Eingegebener Faktor</translation>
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
        <translation>Skala</translation>
    </message>
    <message>
        <source>%1 à %2 cm</source>
        <translation>%1 bis %2 cm</translation>
    </message>
    <message>
        <source>oui</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>non</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>%1 = 2π(1 − cos(θ/2)), θ l&apos;%2 en radians (%3)</source>
        <translation>%1 = 2π(1 − cos(θ/2)), wobei θ der %2 in Radiant ist (%3)</translation>
    </message>
    <message>
        <source>%1 = 2 × θ, θ l&apos;%2 en radians</source>
        <translation>%1 = 2 × θ, wobei θ der %2 in Radiant ist</translation>
    </message>
    <message>
        <source>Photométrie d&apos;une lampe dont la lumière sort en cône.</source>
        <translation>Photometrie einer Lampe, deren Licht als Kegel austritt.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the lampe developers. Licence MIT.</source>
        <translation>Copyright © 2026 the lampe developers. MIT-Lizenz.</translation>
    </message>
    <message>
        <source>Formules en usage :</source>
        <translation>Verwendete Formeln:</translation>
    </message>
    <message>
        <source>%1 = %2 × d², d la distance au plan en mètres (%3 ÷ 100)</source>
        <translation>%1 = %2 × d², wobei d der Abstand zur Ebene in Metern ist (%3 ÷ 100)</translation>
    </message>
    <message>
        <source>Manuel : man lampe, ou man -L fr lampe ; exemples dans /usr/share/doc/lampe/examples.</source>
        <translation>Handbuch: man lampe (englisch) oder man -L fr lampe (französisch); Beispiele in /usr/share/doc/lampe/examples.</translation>
    </message>
    <message>
        <source>Entrée&#xa0;: le curseur va à l&apos;angle tapé.</source>
        <translation>Eingabetaste: Der Schieberegler geht zum eingegebenen Winkel.</translation>
    </message>
    <message>
        <source>Entrée&#xa0;: le curseur de l&apos;angle va là où l&apos;angle solide est le plus proche.</source>
        <translation>Eingabetaste: Der Winkelregler geht dorthin, wo der Raumwinkel am nächsten liegt.</translation>
    </message>
    <message>
        <source>Entrée&#xa0;: le curseur de la distance va là où la surface est la plus proche.</source>
        <translation>Eingabetaste: Der Abstandsregler geht dorthin, wo die Fläche am nächsten liegt.</translation>
    </message>
    <message>
        <source>Entrée&#xa0;: le curseur va à la distance tapée.</source>
        <translation>Eingabetaste: Der Schieberegler geht zum eingegebenen Abstand.</translation>
    </message>
    <message>
        <source>Entrée&#xa0;: tout est recalculé.</source>
        <translation>Eingabetaste: Alles wird neu berechnet.</translation>
    </message>
    <message>
        <source>Entrée&#xa0;: la puissance est choisie pour ce flux.</source>
        <translation>Eingabetaste: Die Leistung wird für diesen Lichtstrom gewählt.</translation>
    </message>
    <message>
        <source>Entrée&#xa0;: la puissance est choisie pour cette intensité.</source>
        <translation>Eingabetaste: Die Leistung wird für diese Lichtstärke gewählt.</translation>
    </message>
    <message>
        <source>Entrée&#xa0;: la puissance est choisie pour cet éclairement.</source>
        <translation>Eingabetaste: Die Leistung wird für diese Beleuchtungsstärke gewählt.</translation>
    </message>
    <message>
        <source>Entrée dans un champ&#xa0;:</source>
        <translation>Eingabetaste in einem Feld:</translation>
    </message>
    <message>
        <source>Hors ligne : une fois chargée, la page calcule sans réseau ; le menu du navigateur l&apos;installe comme une application (« Installer » ou « Ajouter à l&apos;écran d&apos;accueil »).</source>
        <translation>Offline: Einmal geladen, rechnet die Seite ohne Netz; das Menü des Browsers installiert sie als App („Installieren“ oder „Zum Startbildschirm hinzufügen“).</translation>
    </message>
    <message>
        <source>Manuel : manual\lampe.fr.html dans le dossier de lampe ; exemples dans son dossier examples.</source>
        <translation>Handbuch: manual\lampe.de.html im Ordner von lampe; Beispiele in seinem Ordner examples.</translation>
    </message>
</context>
<context>
    <name>Share</name>
    <message>
        <source>Ce lien ne décrit pas un état de la lampe&#xa0;; la page démarre sans lui.</source>
        <translation>Dieser Link beschreibt keinen Zustand der Lampe; die Seite startet ohne ihn.</translation>
    </message>
    <message>
        <source>Partager et exporter</source>
        <translation>Teilen und exportieren</translation>
    </message>
    <message>
        <source>Partager le lien</source>
        <translation>Link teilen</translation>
    </message>
    <message>
        <source>Exporter (IES)</source>
        <translation>Exportieren (IES)</translation>
    </message>
    <message>
        <source>Exporter (EULUMDAT)</source>
        <translation>Exportieren (EULUMDAT)</translation>
    </message>
    <message>
        <source>Lien copié dans le presse-papiers.</source>
        <translation>Link in die Zwischenablage kopiert.</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>périmé</source>
        <translation>veraltet</translation>
    </message>
    <message>
        <source>%1 ; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>saisi, pas encore appliqué — Entrée pour l&apos;appliquer</source>
        <translation>eingegeben, noch nicht übernommen — Eingabetaste übernimmt es</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>modéle lampe QLV204</source>
        <translation>Lampenmodell QLV204</translation>
    </message>
    <message>
        <source>Surface(m²)</source>
        <translation>Fläche (m²)</translation>
    </message>
    <message>
        <source>Angle solide(sr)</source>
        <translation>Raumwinkel (sr)</translation>
    </message>
    <message>
        <source>Angle d&apos;ouverture(°)</source>
        <translation>Öffnungswinkel (°)</translation>
    </message>
    <message>
        <source>Puissance(w)</source>
        <translation>Leistung (W)</translation>
    </message>
    <message>
        <source>Efficacité lumineuse(lm/W)</source>
        <translation>Lichtausbeute (lm/W)</translation>
    </message>
    <message>
        <source>Flux lumineux(lm)</source>
        <translation>Lichtstrom (lm)</translation>
    </message>
    <message>
        <source>Intensité lumineux(cd)</source>
        <translation>Lichtstärke (cd)</translation>
    </message>
    <message>
        <source>Distance (cm)</source>
        <translation>Abstand (cm)</translation>
    </message>
    <message>
        <source>Eclairement (lux)</source>
        <translation>Beleuchtungsstärke (lx)</translation>
    </message>
    <message>
        <source>change l&apos;echelle</source>
        <translation>Skala wechseln</translation>
    </message>
    <message>
        <source>cône exact</source>
        <translation>Exakter Kegel</translation>
    </message>
    <message>
        <source>Copier les résultats</source>
        <translation>Ergebnisse kopieren</translation>
    </message>
    <message>
        <source>À propos de lampe</source>
        <translation>Über lampe</translation>
    </message>
    <message>
        <source>Plan éclairé</source>
        <translation>Beleuchtete Ebene</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Ouvrir un luminaire…</source>
        <translation>Leuchte öffnen…</translation>
    </message>
    <message>
        <source>Luminaires récents</source>
        <translation>Zuletzt geöffnete Leuchten</translation>
    </message>
    <message>
        <source>(aucun)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Ouvrir un luminaire</source>
        <translation>Leuchte öffnen</translation>
    </message>
    <message>
        <source>Fichiers photométriques (*.ies *.ldt *.IES *.LDT)</source>
        <translation>Photometrische Dateien (*.ies *.ldt *.IES *.LDT)</translation>
    </message>
    <message>
        <source>Tous les fichiers (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>le disque est plein</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>permission refusée</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>le système de fichiers est en lecture seule</source>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>le dossier n&apos;existe pas</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>l&apos;image n&apos;a pas pu être codée</source>
        <translation>das Bild konnte nicht kodiert werden</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire %1 : %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
</context>
</TS>
