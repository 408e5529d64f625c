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
        <source>Impossible d&apos;écrire %1.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Unités</source>
        <translation>Einheiten</translation>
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
        <source>Impossible d&apos;écrire %1.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
</context>
</TS>
