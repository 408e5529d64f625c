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
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>modéle lampe QLV204</source>
        <translation>Lamp model QLV204</translation>
    </message>
    <message>
        <source>Surface(m²)</source>
        <translation>Surface&#x2009;(m²)</translation>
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
        <translation>Flux (lm)</translation>
    </message>
    <message>
        <source>Intensité lumineux(cd)</source>
        <translation>Intensity (cd)</translation>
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
</context>
</TS>
