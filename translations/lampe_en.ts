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
        <source>Impossible d&apos;écrire %1.</source>
        <translation>Cannot write %1.</translation>
    </message>
    <message>
        <source>Unités</source>
        <translation>Units</translation>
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
        <source>Impossible d&apos;écrire %1.</source>
        <translation>Cannot write %1.</translation>
    </message>
</context>
</TS>
