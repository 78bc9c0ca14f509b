<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AverageDialog</name>
    <message>
        <source>Averaging</source>
        <translation>Moyennage</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Points per side:</source>
        <translation>Points de chaque côté :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Custom  (%1 - %2)</source>
        <translation>Personnalisé  (%1 - %2)</translation>
    </message>
</context>
<context>
    <name>BusyDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CAddAnnotationDialog</name>
    <message>
        <source>Annotation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Annotation Text</source>
        <translation>Texte de l&apos;annotation</translation>
    </message>
</context>
<context>
    <name>CCalculator</name>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radians</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Invalid opperand</source>
        <translation>Opérande non valide</translation>
    </message>
    <message>
        <source>Unknown Operator</source>
        <translation>Opérateur inconnu</translation>
    </message>
    <message>
        <source>Unknown Function</source>
        <translation>Fonction inconnue</translation>
    </message>
    <message>
        <source>Missing Bracket</source>
        <translation>Parenthèse manquante</translation>
    </message>
    <message>
        <source>Unclosed Bracket</source>
        <translation>Parenthèse non fermée</translation>
    </message>
    <message>
        <source>Missing Operand</source>
        <translation>Opérande manquant</translation>
    </message>
    <message>
        <source>Missing Opperand</source>
        <translation>Opérande manquant</translation>
    </message>
    <message>
        <source>Missing Operation</source>
        <translation>Opération manquante</translation>
    </message>
    <message>
        <source>Function Missing Operand</source>
        <translation>Fonction : opérande manquant</translation>
    </message>
    <message>
        <source>Function Missing Bracket</source>
        <translation>Fonction : parenthèse manquante</translation>
    </message>
    <message>
        <source>Factorial Invalid Operand</source>
        <translation>Factorielle : opérande non valide</translation>
    </message>
    <message>
        <source>SQRT Invalid Operand</source>
        <translation>SQRT : opérande non valide</translation>
    </message>
    <message>
        <source>LN Invalid Operand</source>
        <translation>LN : opérande non valide</translation>
    </message>
    <message>
        <source>LOG Invalid Operand</source>
        <translation>LOG : opérande non valide</translation>
    </message>
    <message>
        <source>INVERSE Invalid Operand</source>
        <translation>Inverse : opérande non valide</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>NaN</source>
        <translation>NaN</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>Expression trop longue</translation>
    </message>
    <message>
        <source>back</source>
        <translation>retour</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>e^x</source>
        <translation>e^x</translation>
    </message>
    <message>
        <source>int</source>
        <translation>int</translation>
    </message>
    <message>
        <source>(</source>
        <translation>(</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>^</source>
        <translation>^</translation>
    </message>
    <message>
        <source>sqrt</source>
        <translation>sqrt</translation>
    </message>
    <message>
        <source>sin</source>
        <translation>sin</translation>
    </message>
    <message>
        <source>cos</source>
        <translation>cos</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>ln</source>
        <translation>ln</translation>
    </message>
    <message>
        <source>arcSin</source>
        <translation>arcSin</translation>
    </message>
    <message>
        <source>arcCos</source>
        <translation>arcCos</translation>
    </message>
    <message>
        <source>arcTan</source>
        <translation>arcTan</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>log</source>
        <translation>log</translation>
    </message>
    <message>
        <source>sinh</source>
        <translation>sinh</translation>
    </message>
    <message>
        <source>cosh</source>
        <translation>cosh</translation>
    </message>
    <message>
        <source>tanh</source>
        <translation>tanh</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>arcSinh</source>
        <translation>arcSinh</translation>
    </message>
    <message>
        <source>arcCosh</source>
        <translation>arcCosh</translation>
    </message>
    <message>
        <source>arcTanh</source>
        <translation>arcTanh</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>CDataManager</name>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>Sciventa4</source>
        <translation>Sciventa4</translation>
    </message>
    <message>
        <source>This project has no free run or series numbers left, so nothing new can be added to it. Save it and start a new project.</source>
        <translation>Ce projet n&apos;a plus de numéros de mesure ou de série libres : plus rien ne peut y être ajouté. Enregistrez-le et commencez un nouveau projet.</translation>
    </message>
</context>
<context>
    <name>CDeviceDetectionManager</name>
    <message>
        <source>The logger was disconnected. The experiment was stopped and the data received so far is kept.</source>
        <translation>L&apos;enregistreur a été déconnecté. L&apos;expérience a été arrêtée et les données reçues jusqu&apos;ici sont conservées.</translation>
    </message>
    <message>
        <source>Connecting...               </source>
        <comment>FW update</comment>
        <translation>Connexion...                </translation>
    </message>
    <message>
        <source>Connected                   </source>
        <comment>FW update</comment>
        <translation>Connecté                    </translation>
    </message>
    <message>
        <source>Starting update             </source>
        <comment>FW update</comment>
        <translation>Démarrage de la mise à jour </translation>
    </message>
    <message>
        <source>Trying to connect...        </source>
        <comment>FW update</comment>
        <translation>Tentative de connexion...   </translation>
    </message>
    <message>
        <source>Logger is disconnected. Please make sure that it is in range and turned on. The experiment data is stored in the Logger memory and you can later use Download to retrieve the data.</source>
        <translation>L&apos;enregistreur est déconnecté. Vérifiez qu&apos;il est à portée et allumé. Les données de l&apos;expérience sont conservées dans la mémoire de l&apos;enregistreur ; vous pourrez les récupérer plus tard avec Télécharger.</translation>
    </message>
    <message>
        <source>Firmware update.</source>
        <translation>Mise à jour du firmware.</translation>
    </message>
    <message>
        <source>There was a problem with the upgrade. Reset by pressing the power button until the LED turns red. Then release and try upgrading again.</source>
        <translation>La mise à jour a rencontré un problème. Réinitialisez l&apos;appareil en maintenant le bouton d&apos;alimentation enfoncé jusqu&apos;à ce que le voyant devienne rouge. Relâchez-le ensuite et relancez la mise à jour.</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <comment>FW update</comment>
        <translation>Mise à jour réussie.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation>Mise à jour réussie.</translation>
    </message>
</context>
<context>
    <name>CExperimentModeDialog</name>
    <message>
        <source>Measurement</source>
        <translation>Grandeur</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>At one gate</source>
        <translation>À une barrière</translation>
    </message>
    <message>
        <source>Between gates</source>
        <translation>Entre les barrières</translation>
    </message>
    <message>
        <source>Pendulum (one gate)</source>
        <translation>Pendule (une barrière)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Paramter cannot be negative.</source>
        <translation>Le paramètre ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>The length must be above 0.</source>
        <translation>La longueur doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>Sampling Mode</source>
        <translation>Mode d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Auto Sampling</source>
        <translation>Échantillonnage automatique</translation>
    </message>
    <message>
        <source>Event Based Time Measuring</source>
        <translation>Chronométrage par événements</translation>
    </message>
</context>
<context>
    <name>CFullSetupWindow</name>
    <message>
        <source>Full Setup</source>
        <translation>Configuration complète</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Gamme</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Grandeurs</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Current Reading</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>&lt;&lt; Minimal Setup</source>
        <translation>&lt;&lt; Configuration minimale</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Échantillon</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source> Auto Detection</source>
        <translation> Détection automatique</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Échantillons</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation>Échantillonnage</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>Axe X</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <comment>fractional count</comment>
        <translation>%1 secondes</translation>
    </message>
</context>
<context>
    <name>CFunctions</name>
    <message>
        <source>Too few samples.</source>
        <translation>Trop peu d&apos;échantillons.</translation>
    </message>
    <message>
        <source>Invalid values.</source>
        <translation>Valeurs non valides.</translation>
    </message>
    <message>
        <source>ArcCos defined between [-1 , 1]</source>
        <translation>ArcCos est défini sur [-1 , 1]</translation>
    </message>
    <message>
        <source>ArcSin defined between [-1 , 1]</source>
        <translation>ArcSin est défini sur [-1 , 1]</translation>
    </message>
    <message>
        <source>Out of range.</source>
        <translation>Hors limites.</translation>
    </message>
    <message>
        <source>Invalid values</source>
        <translation>Valeurs non valides</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation>Pression artérielle</translation>
    </message>
    <message>
        <source>Improper blood pressure measurement.</source>
        <translation>Mesure de pression artérielle incorrecte.</translation>
    </message>
    <message>
        <source>mmHg</source>
        <translation>mmHg</translation>
    </message>
    <message>
        <source>Systolic Pressure</source>
        <translation>Pression systolique</translation>
    </message>
    <message>
        <source>Diastolic Pressure</source>
        <translation>Pression diastolique</translation>
    </message>
    <message>
        <source>MAP (Mean Arterial Pressure)</source>
        <translation>PAM (pression artérielle moyenne)</translation>
    </message>
    <message>
        <source>Pulse:</source>
        <translation>Pouls :</translation>
    </message>
    <message>
        <source>bpm</source>
        <translation>bpm</translation>
    </message>
    <message>
        <source>f(x) =</source>
        <translation>f(x) =</translation>
    </message>
    <message>
        <source>RI =</source>
        <translation>RI =</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Exponential curve fit defined between (0 , Inf) </source>
        <translation>L&apos;ajustement exponentiel est défini sur (0 , Inf) </translation>
    </message>
    <message>
        <source>Values must be greater than 0</source>
        <translation>Les valeurs doivent être supérieures à 0</translation>
    </message>
    <message>
        <source>Exponential-Curve</source>
        <translation>Courbe-Exponentielle</translation>
    </message>
    <message>
        <source>The data must be greater and not equal to zero</source>
        <translation>Les données doivent être supérieures à zéro et différentes de zéro</translation>
    </message>
    <message>
        <source>Power Curve</source>
        <translation>Courbe puissance</translation>
    </message>
    <message>
        <source>Power-Curve(%1)</source>
        <translation>Courbe-Puissance(%1)</translation>
    </message>
    <message>
        <source>Polynomial-Curve(%1)(%2)</source>
        <translation>Courbe-Polynomiale(%1)(%2)</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>dt</source>
        <translation>dt</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Intégrale</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>for</source>
        <translation>pour</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Moy.</translation>
    </message>
    <message>
        <source>Please verify data displayed matches selected measurement and/or method</source>
        <translation>Vérifiez que les données affichées correspondent à la grandeur et/ou à la méthode choisies</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
</context>
<context>
    <name>CGraphProperties</name>
    <message>
        <source>Graph Properties</source>
        <translation>Propriétés du graphique</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Tracé</translation>
    </message>
    <message>
        <source>Auto scale</source>
        <translation>Échelle automatique</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>micro</source>
        <translation>micro</translation>
    </message>
    <message>
        <source>Enter a number for each limit, the minimum below the maximum.</source>
        <translation>Saisissez un nombre pour chaque limite, le minimum inférieur au maximum.</translation>
    </message>
</context>
<context>
    <name>CGraphWindow</name>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Échantillons</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Échelle automatique</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Curseur</translation>
    </message>
    <message>
        <source>Second Cursor</source>
        <translation>Second curseur</translation>
    </message>
    <message>
        <source>Add Annotation</source>
        <translation>Ajouter une annotation</translation>
    </message>
    <message>
        <source>Move Annotation</source>
        <translation>Déplacer l&apos;annotation</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation>Copier le graphique</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Predict</source>
        <translation>Prédire</translation>
    </message>
    <message>
        <source>Add Prediction</source>
        <translation>Ajouter une prédiction</translation>
    </message>
    <message>
        <source>Erase Prediction</source>
        <translation>Effacer la prédiction</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this annotation?</source>
        <translation>Voulez-vous vraiment supprimer cette annotation ?</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source> Slope = </source>
        <translation> Pente = </translation>
    </message>
    <message>
        <source> dx=</source>
        <translation> dx=</translation>
    </message>
    <message>
        <source> dy=</source>
        <translation> dy=</translation>
    </message>
    <message>
        <source>Area = </source>
        <translation>Aire = </translation>
    </message>
    <message>
        <source>Saving file failed.</source>
        <translation>Échec de l&apos;enregistrement du fichier.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this plot?</source>
        <translation>Voulez-vous vraiment supprimer cette courbe ?</translation>
    </message>
</context>
<context>
    <name>CHistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
</context>
<context>
    <name>CLogicManager</name>
    <message>
        <source>Sciventa4</source>
        <translation>Sciventa4</translation>
    </message>
    <message>
        <source>Trying to connect...</source>
        <translation>Tentative de connexion...</translation>
    </message>
    <message>
        <source>The logger is not answering. The experiment was stopped and the data received so far is kept. Make sure the logger is turned on and connected, then start again or reconnect it.</source>
        <translation>L&apos;enregistreur ne répond pas. L&apos;expérience a été arrêtée et les données reçues jusqu&apos;ici sont conservées. Vérifiez que l&apos;enregistreur est allumé et connecté, puis recommencez ou reconnectez-le.</translation>
    </message>
</context>
<context>
    <name>CMetersWindow</name>
    <message>
        <source>Meters</source>
        <translation>Afficheurs</translation>
    </message>
</context>
<context>
    <name>CMinimalSetupWindow</name>
    <message>
        <source>&amp;Rate</source>
        <translation>&amp;Fréquence</translation>
    </message>
    <message>
        <source>&amp;Duration</source>
        <translation>&amp;Durée</translation>
    </message>
    <message>
        <source>Full Setup &gt;&gt;</source>
        <translation>Configuration complète &gt;&gt;</translation>
    </message>
    <message>
        <source>Current Setup Summary</source>
        <translation>Configuration actuelle</translation>
    </message>
    <message>
        <source>Sampling rate:</source>
        <translation>Fréquence d&apos;échantillonnage :</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée :</translation>
    </message>
</context>
<context>
    <name>CProjectLoader</name>
    <message>
        <source>Sorry, Sciventa4 cannot open this file. Try upgrading to a more recent version of Sciventa4. If that doesn&apos;t help you can contact support at %1</source>
        <translation>Désolé, Sciventa4 ne peut pas ouvrir ce fichier. Essayez de passer à une version plus récente de Sciventa4. Si cela ne suffit pas, contactez l&apos;assistance : %1</translation>
    </message>
    <message>
        <source>Sorry, this file is not supported by your version of Sciventa4.</source>
        <translation>Désolé, ce fichier n&apos;est pas pris en charge par votre version de Sciventa4.</translation>
    </message>
    <message>
        <source> Try upgrading to the most recent version of Sciventa4 and try again</source>
        <translation> Passez à la version la plus récente de Sciventa4 et réessayez</translation>
    </message>
    <message>
        <source>The file cannot be read. You may not have permission to open it.</source>
        <translation>Le fichier ne peut pas être lu. Vous n&apos;avez peut-être pas l&apos;autorisation de l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>It is not a Sciventa4 project file.</source>
        <translation>Ce n&apos;est pas un fichier de projet Sciventa4.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends in the middle of its data. It may not have been copied whole.</source>
        <translation>Le fichier est incomplet : il s&apos;arrête au milieu de ses données. Il n&apos;a peut-être pas été copié en entier.</translation>
    </message>
    <message>
        <source>The file is damaged: part of it is not project data.</source>
        <translation>Le fichier est endommagé : une partie n&apos;est pas constituée de données de projet.</translation>
    </message>
    <message>
        <source>Sciventa4 cannot open the file %1.</source>
        <translation>Sciventa4 ne peut pas ouvrir le fichier %1.</translation>
    </message>
    <message>
        <source>If you need help, you can contact support at %1</source>
        <translation>Si vous avez besoin d&apos;aide, vous pouvez contacter l&apos;assistance à l&apos;adresse %1</translation>
    </message>
    <message>
        <source>Sorry, Sciventa4 cannot open this file: it is far larger, or holds far more runs or data series, than any Ostra file. It may be damaged.</source>
        <translation>Désolé, Sciventa4 ne peut pas ouvrir ce fichier : il est bien plus grand que tout fichier Ostra, ou contient bien plus de mesures ou de séries de données. Il est peut-être endommagé.</translation>
    </message>
    <message>
        <source>Parts of this project were made by a newer version of Sciventa4 and were not read. The file is left as it is: saving asks for a new name.</source>
        <translation>Certaines parties de ce projet ont été créées par une version plus récente de Sciventa4 et n&apos;ont pas été lues. Le fichier reste tel quel : l&apos;enregistrement demandera un nouveau nom.</translation>
    </message>
    <message>
        <source>It was made by a newer version of Sciventa4, or it is damaged.</source>
        <translation>Il a été créé par une version plus récente de Sciventa4, ou il est endommagé.</translation>
    </message>
    <message>
        <source>It is not a file but a pipe, a device or a folder.</source>
        <translation>Ce n’est pas un fichier mais un tube, un périphérique ou un dossier.</translation>
    </message>
    <message>
        <source>The end of the file is damaged and was not read; what came before it is shown. The file is left as it is: saving asks for a new name.</source>
        <translation>La fin du fichier est endommagée et n&apos;a pas été lue ; ce qui la précède est affiché. Le fichier reste tel quel : l&apos;enregistrement demandera un nouveau nom.</translation>
    </message>
    <message>
        <source>The file ends early, in the middle of its data. What it held up to there is shown: runs read: %1, data series read: %2. Saving asks for a new name.</source>
        <translation>Le fichier se termine trop tôt, au milieu de ses données. Ce qu&apos;il contenait jusque-là est affiché : mesures lues : %1, séries de données lues : %2. L&apos;enregistrement demandera un nouveau nom.</translation>
    </message>
    <message>
        <source>Sciventa4 cannot open the file %1: it is not an Ostra file.</source>
        <translation>Sciventa4 ne peut pas ouvrir le fichier %1 : ce n&apos;est pas un fichier Ostra.</translation>
    </message>
</context>
<context>
    <name>CProjectWorkspace</name>
    <message>
        <source>Opening the project...</source>
        <translation>Ouverture du projet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CQordaneProtocolHandler</name>
    <message>
        <source>Sciventa4</source>
        <translation>Sciventa4</translation>
    </message>
    <message numerus="yes">
        <source>%n samples were lost on the line.</source>
        <translation>
            <numerusform>%n échantillon a été perdu sur la liaison.</numerusform>
            <numerusform>%n échantillons ont été perdus sur la liaison.</numerusform>
        </translation>
    </message>
    <message>
        <source>The logger restarted. The experiment was stopped and the data received so far is kept.</source>
        <translation>L&apos;enregistreur a redémarré. L&apos;expérience a été arrêtée et les données reçues jusqu&apos;ici sont conservées.</translation>
    </message>
</context>
<context>
    <name>CSafeFileWriter</name>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The file or its folder cannot be written to (no permission, or a read-only disk).</source>
        <translation>Impossible d&apos;écrire dans le fichier ou son dossier (pas d&apos;autorisation, ou disque en lecture seule).</translation>
    </message>
    <message>
        <source>The disk reported an error: %1</source>
        <translation>Le disque a signalé une erreur : %1</translation>
    </message>
</context>
<context>
    <name>CSensorInfo</name>
    <message>
        <source>%</source>
        <comment>Sensors List</comment>
        <translation>%</translation>
    </message>
    <message>
        <source>-13 - 257°F</source>
        <comment>Sensors List</comment>
        <translation>-13 - 257°F</translation>
    </message>
    <message>
        <source>-200 - 400°C</source>
        <comment>Sensors List</comment>
        <translation>-200 - 400°C</translation>
    </message>
    <message>
        <source>-22 - 122°F</source>
        <comment>Sensors List</comment>
        <translation>-22 - 122°F</translation>
    </message>
    <message>
        <source>-25 - 125°C</source>
        <comment>Sensors List</comment>
        <translation>-25 - 125°C</translation>
    </message>
    <message>
        <source>-30 - 50°C</source>
        <comment>Sensors List</comment>
        <translation>-30 - 50°C</translation>
    </message>
    <message>
        <source>-328 - 752°F</source>
        <comment>Sensors List</comment>
        <translation>-328 - 752°F</translation>
    </message>
    <message>
        <source>-40 - 140°C</source>
        <comment>Sensors List</comment>
        <translation>-40 - 140°C</translation>
    </message>
    <message>
        <source>-40 - 284°F</source>
        <comment>Sensors List</comment>
        <translation>-40 - 284°F</translation>
    </message>
    <message>
        <source>-5 - 110°C</source>
        <comment>Sensors List</comment>
        <translation>-5 - 110°C</translation>
    </message>
    <message>
        <source>0 - 0.01W/m²</source>
        <comment>Sensors List</comment>
        <translation>0 - 0.01W/m²</translation>
    </message>
    <message>
        <source>0 - 0.0785 * Diameter²</source>
        <comment>Sensors List</comment>
        <translation>0 - 0.0785 * Diamètre²</translation>
    </message>
    <message>
        <source>0 - 0.1W/m²</source>
        <comment>Sensors List</comment>
        <translation>0 - 0.1W/m²</translation>
    </message>
    <message>
        <source>0 - 0.1[W/m²]</source>
        <comment>UVB Sensor range</comment>
        <translation>0 - 0.1[W/m²]</translation>
    </message>
    <message>
        <source>0 - 0.1atm</source>
        <comment>Sensors List</comment>
        <translation>0 - 0.1atm</translation>
    </message>
    <message>
        <source>0 - 0.31V</source>
        <comment>Sensors List</comment>
        <translation>0 - 0.31V</translation>
    </message>
    <message>
        <source>0 - 0.44W/m²</source>
        <comment>Sensors List</comment>
        <translation>0 - 0.44W/m²</translation>
    </message>
    <message>
        <source>0 - 100%</source>
        <comment>Sensors List</comment>
        <translation>0 - 100%</translation>
    </message>
    <message>
        <source>0 - 100cm H2O</source>
        <comment>Sensors List</comment>
        <translation>0 - 100cm H2O</translation>
    </message>
    <message>
        <source>0 - 100mbar</source>
        <comment>Sensors List</comment>
        <translation>0 - 100mbar</translation>
    </message>
    <message>
        <source>0 - 1023 * Drop Volume</source>
        <comment>Sensors List</comment>
        <translation>0 - 1023 * Volume de goutte</translation>
    </message>
    <message>
        <source>0 - 1023Bq</source>
        <comment>Sensors List</comment>
        <translation>0 - 1023Bq</translation>
    </message>
    <message>
        <source>0 - 1023m/s</source>
        <comment>Sensors List</comment>
        <translation>0 - 1023m/s</translation>
    </message>
    <message>
        <source>0 - 10W/m²</source>
        <comment>Sensors List</comment>
        <translation>0 - 10W/m²</translation>
    </message>
    <message>
        <source>0 - 10[W/m²]</source>
        <comment>UVA Sensor range</comment>
        <translation>0 - 10[W/m²]</translation>
    </message>
    <message>
        <source>0 - 10[W/m²]</source>
        <comment>UVB Sensor range</comment>
        <translation>0 - 10[W/m²]</translation>
    </message>
    <message>
        <source>0 - 10kPa</source>
        <comment>Sensors List</comment>
        <translation>0 - 10kPa</translation>
    </message>
    <message>
        <source>0 - 12.5mg/L</source>
        <comment>Sensors List</comment>
        <translation>0 - 12.5mg/L</translation>
    </message>
    <message>
        <source>0 - 1200°C</source>
        <comment>Sensors List</comment>
        <translation>0 - 1200°C</translation>
    </message>
    <message>
        <source>0 - 12m/s²</source>
        <comment>Sensors List</comment>
        <translation>0 - 12m/s²</translation>
    </message>
    <message>
        <source>0 - 130klx</source>
        <comment>Sensors List</comment>
        <translation>0 - 130klx</translation>
    </message>
    <message>
        <source>0 - 14mg/L</source>
        <comment>Sensors List</comment>
        <translation>0 - 14mg/L</translation>
    </message>
    <message>
        <source>0 - 14pH</source>
        <comment>Sensors List</comment>
        <translation>0 - 14pH</translation>
    </message>
    <message>
        <source>0 - 150klx</source>
        <comment>Sensors List</comment>
        <translation>0 - 150klx</translation>
    </message>
    <message>
        <source>0 - 190W/m²</source>
        <comment>Sensors List</comment>
        <translation>0 - 190W/m²</translation>
    </message>
    <message>
        <source>0 - 1970°C</source>
        <comment>Sensors List</comment>
        <translation>0 - 1970°C</translation>
    </message>
    <message>
        <source>0 - 1W/m²</source>
        <comment>Sensors List</comment>
        <translation>0 - 1W/m²</translation>
    </message>
    <message>
        <source>0 - 1[W/m²]</source>
        <comment>UVA Sensor range</comment>
        <translation>0 - 1[W/m²]</translation>
    </message>
    <message>
        <source>0 - 1[W/m²]</source>
        <comment>UVB Sensor range</comment>
        <translation>0 - 1[W/m²]</translation>
    </message>
    <message>
        <source>0 - 200CB</source>
        <comment>Sensors List</comment>
        <translation>0 - 200CB</translation>
    </message>
    <message>
        <source>0 - 200NTU</source>
        <comment>Sensors List</comment>
        <translation>0 - 200NTU</translation>
    </message>
    <message>
        <source>0 - 200W/m²</source>
        <comment>Sensors List</comment>
        <translation>0 - 200W/m²</translation>
    </message>
    <message>
        <source>0 - 200[W/m²]</source>
        <comment>UVA Sensor range</comment>
        <translation>0 - 200[W/m²]</translation>
    </message>
    <message>
        <source>0 - 200bpm</source>
        <comment>Sensors List</comment>
        <translation>0 - 200bpm</translation>
    </message>
    <message>
        <source>0 - 200km/h</source>
        <comment>Sensors List</comment>
        <translation>0 - 200km/h</translation>
    </message>
    <message>
        <source>0 - 20V</source>
        <comment>Sensors List</comment>
        <translation>0 - 20V</translation>
    </message>
    <message>
        <source>0 - 20mA</source>
        <comment>Sensors List</comment>
        <translation>0 - 20mA</translation>
    </message>
    <message>
        <source>0 - 20mS</source>
        <comment>Sensors List</comment>
        <translation>0 - 20mS</translation>
    </message>
    <message>
        <source>0 - 25%</source>
        <comment>Sensors List</comment>
        <translation>0 - 25%</translation>
    </message>
    <message>
        <source>0 - 250mmHg</source>
        <comment>Sensors List</comment>
        <translation>0 - 250mmHg</translation>
    </message>
    <message>
        <source>0 - 3.95atm</source>
        <comment>Sensors List</comment>
        <translation>0 - 3.95atm</translation>
    </message>
    <message>
        <source>0 - 300lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 300lx</translation>
    </message>
    <message>
        <source>0 - 360deg</source>
        <comment>Sensors List</comment>
        <translation>0 - 360°</translation>
    </message>
    <message>
        <source>0 - 4000mbar</source>
        <comment>Sensors List</comment>
        <translation>0 - 4000mbar</translation>
    </message>
    <message>
        <source>0 - 400kPa</source>
        <comment>Sensors List</comment>
        <translation>0 - 400kPa</translation>
    </message>
    <message>
        <source>0 - 5</source>
        <comment>Sensors List</comment>
        <translation>0 - 5</translation>
    </message>
    <message>
        <source>0 - 5000ppm</source>
        <comment>Sensors List</comment>
        <translation>0 - 5000ppm</translation>
    </message>
    <message>
        <source>0 - 5V</source>
        <comment>Sensors List</comment>
        <translation>0 - 5V</translation>
    </message>
    <message>
        <source>0 - 6.6lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 6.6lx</translation>
    </message>
    <message>
        <source>0 - 6.9atm</source>
        <comment>Sensors List</comment>
        <translation>0 - 6.9atm</translation>
    </message>
    <message>
        <source>0 - 6000lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 6000lx</translation>
    </message>
    <message>
        <source>0 - 600lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 600lx</translation>
    </message>
    <message>
        <source>0 - 61kg</source>
        <comment>Sensors List</comment>
        <translation>0 - 61kg</translation>
    </message>
    <message>
        <source>0 - 6m/s</source>
        <comment>Sensors List</comment>
        <translation>0 - 6m/s</translation>
    </message>
    <message>
        <source>0 - 7000mbar</source>
        <comment>Sensors List</comment>
        <translation>0 - 7000mbar</translation>
    </message>
    <message>
        <source>0 - 700kPa</source>
        <comment>Sensors List</comment>
        <translation>0 - 700kPa</translation>
    </message>
    <message>
        <source>0 - 750°C</source>
        <comment>Sensors List</comment>
        <translation>0 - 750°C</translation>
    </message>
    <message>
        <source>0-150klx</source>
        <comment>Light Sensor range</comment>
        <translation>0-150klx</translation>
    </message>
    <message>
        <source>0-6000lx</source>
        <comment>Light Sensor range</comment>
        <translation>0-6000lx</translation>
    </message>
    <message>
        <source>0-600lx</source>
        <comment>Light Sensor range</comment>
        <translation>0-600lx</translation>
    </message>
    <message>
        <source>0.000002W/m²</source>
        <comment>Sensors List</comment>
        <translation>0.000002W/m²</translation>
    </message>
    <message>
        <source>0.0000068 * Rate²</source>
        <comment>Sensors List</comment>
        <translation>0.0000068 * Fréquence²</translation>
    </message>
    <message>
        <source>0.000014 * Rate</source>
        <comment>Sensors List</comment>
        <translation>0.000014 * Fréquence</translation>
    </message>
    <message>
        <source>0.000019 * Diameter²</source>
        <comment>Sensors List</comment>
        <translation>0.000019 * Diamètre²</translation>
    </message>
    <message>
        <source>0.000024W/m²</source>
        <comment>Sensors List</comment>
        <translation>0.000024W/m²</translation>
    </message>
    <message>
        <source>0.000024atm</source>
        <comment>Sensors List</comment>
        <translation>0.000024atm</translation>
    </message>
    <message>
        <source>0.000098T</source>
        <comment>Sensors List</comment>
        <translation>0.000098T</translation>
    </message>
    <message>
        <source>0.000098mT</source>
        <comment>Sensors List</comment>
        <translation>0.000098mT</translation>
    </message>
    <message>
        <source>0.00011W/m²</source>
        <comment>Sensors List</comment>
        <translation>0.00011W/m²</translation>
    </message>
    <message>
        <source>0.00024W/m²</source>
        <comment>Sensors List</comment>
        <translation>0.00024W/m²</translation>
    </message>
    <message>
        <source>0.00024atm</source>
        <comment>Sensors List</comment>
        <translation>0.00024atm</translation>
    </message>
    <message>
        <source>0.000275 * Rate²</source>
        <comment>Sensors List</comment>
        <translation>0.000275 * Fréquence²</translation>
    </message>
    <message>
        <source>0.0003 * Rate²|0.0005 * Rate²</source>
        <comment>Sensors List</comment>
        <translation>0.0003 * Fréquence²|0.0005 * Fréquence²</translation>
    </message>
    <message>
        <source>0.00049V</source>
        <comment>Sensors List</comment>
        <translation>0.00049V</translation>
    </message>
    <message>
        <source>0.000505 * Rate</source>
        <comment>Sensors List</comment>
        <translation>0.000505 * Fréquence</translation>
    </message>
    <message>
        <source>0.00073V</source>
        <comment>Sensors List</comment>
        <translation>0.00073V</translation>
    </message>
    <message>
        <source>0.00092atm</source>
        <comment>Sensors List</comment>
        <translation>0.00092atm</translation>
    </message>
    <message>
        <source>0.00096atm</source>
        <comment>Sensors List</comment>
        <translation>0.00096atm</translation>
    </message>
    <message>
        <source>0.00098gauss</source>
        <comment>Sensors List</comment>
        <translation>0.00098gauss</translation>
    </message>
    <message>
        <source>0.0011 * Rate</source>
        <comment>Sensors List</comment>
        <translation>0.0011 * Fréquence</translation>
    </message>
    <message>
        <source>0.0012A</source>
        <comment>Sensors List</comment>
        <translation>0.0012A</translation>
    </message>
    <message>
        <source>0.0012V</source>
        <comment>Sensors List</comment>
        <translation>0.0012V</translation>
    </message>
    <message>
        <source>0.0015V</source>
        <comment>Sensors List</comment>
        <translation>0.0015V</translation>
    </message>
    <message>
        <source>0.0016lx</source>
        <comment>Sensors List</comment>
        <translation>0.0016lx</translation>
    </message>
    <message>
        <source>0.0017atm</source>
        <comment>Sensors List</comment>
        <translation>0.0017atm</translation>
    </message>
    <message>
        <source>0.001rad</source>
        <comment>Sensors List</comment>
        <translation>0.001rad</translation>
    </message>
    <message>
        <source>0.0024W/m²</source>
        <comment>Sensors List</comment>
        <translation>0.0024W/m²</translation>
    </message>
    <message>
        <source>0.0024g</source>
        <comment>Sensors List</comment>
        <translation>0.0024g</translation>
    </message>
    <message>
        <source>0.0024kPa</source>
        <comment>Sensors List</comment>
        <translation>0.0024kPa</translation>
    </message>
    <message>
        <source>0.0024m|0.02m</source>
        <comment>Sensors List</comment>
        <translation>0.0024m|0.02m</translation>
    </message>
    <message>
        <source>0.0026L/sec</source>
        <comment>Sensors List</comment>
        <translation>0.0026L/s</translation>
    </message>
    <message>
        <source>0.0029g</source>
        <comment>Sensors List</comment>
        <translation>0.0029g</translation>
    </message>
    <message>
        <source>0.0031mg/L</source>
        <comment>Sensors List</comment>
        <translation>0.0031mg/L</translation>
    </message>
    <message>
        <source>0.0034mg/L</source>
        <comment>Sensors List</comment>
        <translation>0.0034mg/L</translation>
    </message>
    <message>
        <source>0.0034pH</source>
        <comment>Sensors List</comment>
        <translation>0.0034pH</translation>
    </message>
    <message>
        <source>0.0049N</source>
        <comment>Sensors List</comment>
        <translation>0.0049N</translation>
    </message>
    <message>
        <source>0.0049V</source>
        <comment>Sensors List</comment>
        <translation>0.0049V</translation>
    </message>
    <message>
        <source>0.0049mA</source>
        <comment>Sensors List</comment>
        <translation>0.0049mA</translation>
    </message>
    <message>
        <source>0.0049mS</source>
        <comment>Sensors List</comment>
        <translation>0.0049mS</translation>
    </message>
    <message>
        <source>0.0049mT</source>
        <comment>Sensors List</comment>
        <translation>0.0049mT</translation>
    </message>
    <message>
        <source>0.005 * Rate|0.001 * Rate</source>
        <comment>Sensors List</comment>
        <translation>0.005 * Fréquence|0.001 * Fréquence</translation>
    </message>
    <message>
        <source>0.0061%</source>
        <comment>Sensors List</comment>
        <translation>0.0061%</translation>
    </message>
    <message>
        <source>0.012V</source>
        <comment>Sensors List</comment>
        <translation>0.012V</translation>
    </message>
    <message>
        <source>0.015V</source>
        <comment>Sensors List</comment>
        <translation>0.015V</translation>
    </message>
    <message>
        <source>0.015kg</source>
        <comment>Sensors List</comment>
        <translation>0.015kg</translation>
    </message>
    <message>
        <source>0.017%</source>
        <comment>Sensors List</comment>
        <translation>0.017%</translation>
    </message>
    <message>
        <source>0.024%</source>
        <comment>Sensors List</comment>
        <translation>0.024%</translation>
    </message>
    <message>
        <source>0.024N</source>
        <comment>Sensors List</comment>
        <translation>0.024N</translation>
    </message>
    <message>
        <source>0.024cm H2O</source>
        <comment>Sensors List</comment>
        <translation>0.024cm H2O</translation>
    </message>
    <message>
        <source>0.024kPa</source>
        <comment>Sensors List</comment>
        <translation>0.024kPa</translation>
    </message>
    <message>
        <source>0.024m/s²</source>
        <comment>Sensors List</comment>
        <translation>0.024m/s²</translation>
    </message>
    <message>
        <source>0.024mV</source>
        <comment>Sensors List</comment>
        <translation>0.024mV</translation>
    </message>
    <message>
        <source>0.024mbar</source>
        <comment>Sensors List</comment>
        <translation>0.024mbar</translation>
    </message>
    <message>
        <source>0.028°C</source>
        <comment>Sensors List</comment>
        <translation>0.028°C</translation>
    </message>
    <message>
        <source>0.02mT</source>
        <comment>Sensors List</comment>
        <translation>0.02mT</translation>
    </message>
    <message>
        <source>0.02°C</source>
        <comment>Sensors List</comment>
        <translation>0.02°C</translation>
    </message>
    <message>
        <source>0.032klx</source>
        <comment>Sensors List</comment>
        <translation>0.032klx</translation>
    </message>
    <message>
        <source>0.035°F</source>
        <comment>Sensors List</comment>
        <translation>0.035°F</translation>
    </message>
    <message>
        <source>0.039N</source>
        <comment>Sensors List</comment>
        <translation>0.039N</translation>
    </message>
    <message>
        <source>0.039lbs</source>
        <comment>Sensors List</comment>
        <translation>0.039lb</translation>
    </message>
    <message>
        <source>0.044°C</source>
        <comment>Sensors List</comment>
        <translation>0.044°C</translation>
    </message>
    <message>
        <source>0.046W/m²</source>
        <comment>Sensors List</comment>
        <translation>0.046W/m²</translation>
    </message>
    <message>
        <source>0.049W/m²</source>
        <comment>Sensors List</comment>
        <translation>0.049W/m²</translation>
    </message>
    <message>
        <source>0.049bpm</source>
        <comment>Sensors List</comment>
        <translation>0.049bpm</translation>
    </message>
    <message>
        <source>0.049gauss</source>
        <comment>Sensors List</comment>
        <translation>0.049gauss</translation>
    </message>
    <message>
        <source>0.049km/h</source>
        <comment>Sensors List</comment>
        <translation>0.049km/h</translation>
    </message>
    <message>
        <source>0.049mT</source>
        <comment>Sensors List</comment>
        <translation>0.049mT</translation>
    </message>
    <message>
        <source>0.04°C</source>
        <comment>Sensors List</comment>
        <translation>0.04°C</translation>
    </message>
    <message>
        <source>0.051°F</source>
        <comment>Sensors List</comment>
        <translation>0.051°F</translation>
    </message>
    <message>
        <source>0.061mmHg</source>
        <comment>Sensors List</comment>
        <translation>0.061mmHg</translation>
    </message>
    <message>
        <source>0.063deg</source>
        <comment>Sensors List</comment>
        <translation>0.063°</translation>
    </message>
    <message>
        <source>0.073lx</source>
        <comment>Sensors List</comment>
        <translation>0.073lx</translation>
    </message>
    <message>
        <source>0.073°F</source>
        <comment>Sensors List</comment>
        <translation>0.073°F</translation>
    </message>
    <message>
        <source>0.079°F</source>
        <comment>Sensors List</comment>
        <translation>0.079°F</translation>
    </message>
    <message>
        <source>0.088deg</source>
        <comment>Sensors List</comment>
        <translation>0.088°</translation>
    </message>
    <message>
        <source>0.093kPa</source>
        <comment>Sensors List</comment>
        <translation>0.093kPa</translation>
    </message>
    <message>
        <source>0.098kPa</source>
        <comment>Sensors List</comment>
        <translation>0.098kPa</translation>
    </message>
    <message>
        <source>0.12mA</source>
        <comment>Sensors List</comment>
        <translation>0.12mA</translation>
    </message>
    <message>
        <source>0.148 - 1.135atm</source>
        <comment>Sensors List</comment>
        <translation>0.148 - 1.135atm</translation>
    </message>
    <message>
        <source>0.15L/min</source>
        <comment>Sensors List</comment>
        <translation>0.15L/min</translation>
    </message>
    <message>
        <source>0.15°C</source>
        <comment>Sensors List</comment>
        <translation>0.15°C</translation>
    </message>
    <message>
        <source>0.17kPa</source>
        <comment>Sensors List</comment>
        <translation>0.17kPa</translation>
    </message>
    <message>
        <source>0.18°C</source>
        <comment>Sensors List</comment>
        <translation>0.18°C</translation>
    </message>
    <message>
        <source>0.19 - 3.95atm</source>
        <comment>Sensors List</comment>
        <translation>0.19 - 3.95atm</translation>
    </message>
    <message>
        <source>0.24mbar</source>
        <comment>Sensors List</comment>
        <translation>0.24mbar</translation>
    </message>
    <message>
        <source>0.25Bq</source>
        <comment>Sensors List</comment>
        <translation>0.25Bq</translation>
    </message>
    <message>
        <source>0.25m/s</source>
        <comment>Sensors List</comment>
        <translation>0.25m/s</translation>
    </message>
    <message>
        <source>0.26°F</source>
        <comment>Sensors List</comment>
        <translation>0.26°F</translation>
    </message>
    <message>
        <source>0.29°C</source>
        <comment>Sensors List</comment>
        <translation>0.29°C</translation>
    </message>
    <message>
        <source>0.33°F</source>
        <comment>Sensors List</comment>
        <translation>0.33°F</translation>
    </message>
    <message>
        <source>0.4 - 10m</source>
        <comment>Sensors List</comment>
        <translation>0.4 - 10m</translation>
    </message>
    <message>
        <source>0.48°C</source>
        <comment>Sensors List</comment>
        <translation>0.48°C</translation>
    </message>
    <message>
        <source>0.53°F</source>
        <comment>Sensors List</comment>
        <translation>0.53°F</translation>
    </message>
    <message>
        <source>0.93mbar</source>
        <comment>Sensors List</comment>
        <translation>0.93mbar</translation>
    </message>
    <message>
        <source>0.98gauss</source>
        <comment>Sensors List</comment>
        <translation>0.98gauss</translation>
    </message>
    <message>
        <source>0.98mbar</source>
        <comment>Sensors List</comment>
        <translation>0.98mbar</translation>
    </message>
    <message>
        <source>1</source>
        <comment>Sensors List</comment>
        <translation>1</translation>
    </message>
    <message>
        <source>1.7mbar</source>
        <comment>Sensors List</comment>
        <translation>1.7mbar</translation>
    </message>
    <message>
        <source>15 - 115kPa</source>
        <comment>Sensors List</comment>
        <translation>15 - 115kPa</translation>
    </message>
    <message>
        <source>150 - 1150mbar</source>
        <comment>Sensors List</comment>
        <translation>150 - 1150mbar</translation>
    </message>
    <message>
        <source>20 - 400kPa</source>
        <comment>Sensors List</comment>
        <translation>20 - 400kPa</translation>
    </message>
    <message>
        <source>20 - 90%</source>
        <comment>Sensors List</comment>
        <translation>20 - 90%</translation>
    </message>
    <message>
        <source>200 - 4000mbar</source>
        <comment>Sensors List</comment>
        <translation>200 - 4000mbar</translation>
    </message>
    <message>
        <source>23 - 230°F</source>
        <comment>Sensors List</comment>
        <translation>23 - 230°F</translation>
    </message>
    <message>
        <source>32 - 1382°F</source>
        <comment>Sensors List</comment>
        <translation>32 - 1382°F</translation>
    </message>
    <message>
        <source>32 - 2192°F</source>
        <comment>Sensors List</comment>
        <translation>32 - 2192°F</translation>
    </message>
    <message>
        <source>350 - 10000ppm</source>
        <comment>Sensors List</comment>
        <translation>350 - 10000ppm</translation>
    </message>
    <message>
        <source>40 - 110dB</source>
        <comment>Sensors List</comment>
        <translation>40 - 110dB</translation>
    </message>
    <message>
        <source>45 - 80dB</source>
        <comment>Sensors List</comment>
        <translation>45 - 80dB</translation>
    </message>
    <message>
        <source>45-80dB</source>
        <comment>Sound range</comment>
        <translation>45-80dB</translation>
    </message>
    <message>
        <source>65 - 110dB</source>
        <comment>Sensors List</comment>
        <translation>65 - 110dB</translation>
    </message>
    <message>
        <source>65-110dB</source>
        <comment>Sound range</comment>
        <translation>65-110dB</translation>
    </message>
    <message>
        <source>A</source>
        <comment>Sensors List</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>Acceleration (Incoming)</source>
        <comment>Sensors List</comment>
        <translation>Accélération (entrée)</translation>
    </message>
    <message>
        <source>Acceleration (Outgoing)</source>
        <comment>Sensors List</comment>
        <translation>Accélération (sortie)</translation>
    </message>
    <message>
        <source>Acceleration X</source>
        <comment>Sensors List</comment>
        <translation>Accélération X</translation>
    </message>
    <message>
        <source>Acceleration Y</source>
        <comment>Sensors List</comment>
        <translation>Accélération Y</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <comment>Sensors List</comment>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>Angle</source>
        <comment>Sensors List</comment>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Angular acceleration</source>
        <comment>Sensors List</comment>
        <translation>Accélération angulaire</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <comment>Sensors List</comment>
        <translation>Vitesse angulaire</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <comment>Sensors List</comment>
        <translation>Pression artérielle</translation>
    </message>
    <message>
        <source>Bq</source>
        <comment>Sensors List</comment>
        <translation>Bq</translation>
    </message>
    <message>
        <source>C</source>
        <comment>Sensors List</comment>
        <translation>C</translation>
    </message>
    <message>
        <source>CB</source>
        <comment>Sensors List</comment>
        <translation>CB</translation>
    </message>
    <message>
        <source>CO2</source>
        <comment>Sensors List</comment>
        <translation>CO2</translation>
    </message>
    <message>
        <source>Charge</source>
        <comment>Sensors List</comment>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Charge ±0.025</source>
        <comment>Sensors List</comment>
        <translation>Charge ±0.025</translation>
    </message>
    <message>
        <source>Charge ±0.25</source>
        <comment>Sensors List</comment>
        <translation>Charge ±0.25</translation>
    </message>
    <message>
        <source>Colorimeter</source>
        <comment>Sensors List</comment>
        <translation>Colorimètre</translation>
    </message>
    <message>
        <source>Conductivity</source>
        <comment>Sensors List</comment>
        <translation>Conductivité</translation>
    </message>
    <message>
        <source>Cuff Pressure</source>
        <comment>Sensors List</comment>
        <translation>Pression du brassard</translation>
    </message>
    <message>
        <source>Current</source>
        <comment>Sensors List</comment>
        <translation>Courant</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>Sensors List</comment>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Drop Counter</source>
        <comment>Sensors List</comment>
        <translation>Compte-gouttes</translation>
    </message>
    <message>
        <source>Drop Volume</source>
        <comment>Sensors List</comment>
        <translation>Volume de goutte</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Magnétique deux axes</translation>
    </message>
    <message>
        <source>ECG/EKG</source>
        <comment>Sensors List</comment>
        <translation>ECG</translation>
    </message>
    <message>
        <source>EEG</source>
        <comment>Sensors List</comment>
        <translation>EEG</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Sensors List</comment>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Flow</source>
        <comment>Sensors List</comment>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>Sensors List</comment>
        <translation>Force</translation>
    </message>
    <message>
        <source>Force, Pull - positive</source>
        <comment>Sensors List</comment>
        <translation>Force, traction - positive</translation>
    </message>
    <message>
        <source>Force, Push - positive</source>
        <comment>Sensors List</comment>
        <translation>Force, poussée - positive</translation>
    </message>
    <message>
        <source>GM counter</source>
        <comment>Sensors List</comment>
        <translation>Compteur Geiger</translation>
    </message>
    <message>
        <source>Heart rate (Exercise)</source>
        <comment>Sensors List</comment>
        <translation>Fréquence cardiaque (effort)</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <comment>Sensors List</comment>
        <translation>Fréquence cardiaque</translation>
    </message>
    <message>
        <source>Humidity 2%</source>
        <comment>Sensors List</comment>
        <translation>Humidité 2%</translation>
    </message>
    <message>
        <source>Humidity 5%</source>
        <comment>Sensors List</comment>
        <translation>Humidité 5%</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>Sensors List</comment>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>ISE</source>
        <comment>Sensors List</comment>
        <translation>ESI</translation>
    </message>
    <message>
        <source>L</source>
        <comment>Sensors List</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>L/min</source>
        <comment>Sensors List</comment>
        <translation>L/min</translation>
    </message>
    <message>
        <source>L/sec</source>
        <comment>Sensors List</comment>
        <translation>L/s</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>Sensors List</comment>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>Light-150K</source>
        <comment>Sensors List</comment>
        <translation>Lumière-150K</translation>
    </message>
    <message>
        <source>Light-600</source>
        <comment>Sensors List</comment>
        <translation>Lumière-600</translation>
    </message>
    <message>
        <source>Light-6000</source>
        <comment>Sensors List</comment>
        <translation>Lumière-6000</translation>
    </message>
    <message>
        <source>Magnetic field</source>
        <comment>Sensors List</comment>
        <translation>Champ magnétique</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Magnétique</translation>
    </message>
    <message>
        <source>Microphone</source>
        <comment>Sensors List</comment>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>N</source>
        <comment>Sensors List</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>NTU</source>
        <comment>Sensors List</comment>
        <translation>NTU</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Microphone</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Oxygen DO2</source>
        <comment>Sensors List</comment>
        <translation>Oxygène DO2</translation>
    </message>
    <message>
        <source>Oxygen O2</source>
        <comment>Sensors List</comment>
        <translation>Oxygène O2</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <comment>Sensors List</comment>
        <translation>Oxygène</translation>
    </message>
    <message>
        <source>Pa</source>
        <comment>Sensors List</comment>
        <translation>Pa</translation>
    </message>
    <message>
        <source>PhotoGate</source>
        <comment>Sensors List</comment>
        <translation>Barrière optique</translation>
    </message>
    <message>
        <source>Pressure</source>
        <comment>Sensors List</comment>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Rotary motion</source>
        <comment>Sensors List</comment>
        <translation>Mouvement de rotation</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Sensors List</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <comment>Microphone</comment>
        <translation>Sensible</translation>
    </message>
    <message>
        <source>Smart pulley</source>
        <comment>Sensors List</comment>
        <translation>Poulie à capteur</translation>
    </message>
    <message>
        <source>Soil moisture</source>
        <comment>Sensors List</comment>
        <translation>Humidité du sol</translation>
    </message>
    <message>
        <source>Sound 45-80db</source>
        <comment>Sensors List</comment>
        <translation>Son 45-80dB</translation>
    </message>
    <message>
        <source>Sound 65-110db</source>
        <comment>Sensors List</comment>
        <translation>Son 65-110dB</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Sensors List</comment>
        <translation>Son</translation>
    </message>
    <message>
        <source>Spirometer</source>
        <comment>Sensors List</comment>
        <translation>Spiromètre</translation>
    </message>
    <message>
        <source>Surface Temperature</source>
        <comment>Sensors List</comment>
        <translation>Température de surface</translation>
    </message>
    <message>
        <source>T</source>
        <comment>Sensors List</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>TRMS</source>
        <comment>Sensors List</comment>
        <translation>TRMS</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>Sensors List</comment>
        <translation>Température</translation>
    </message>
    <message>
        <source>Turbidity</source>
        <comment>Sensors List</comment>
        <translation>Turbidité</translation>
    </message>
    <message>
        <source>UV</source>
        <comment>Sensors List internal UV</comment>
        <translation>UV</translation>
    </message>
    <message>
        <source>UVA</source>
        <comment>Sensors List</comment>
        <translation>UVA</translation>
    </message>
    <message>
        <source>UVB</source>
        <comment>Sensors List</comment>
        <translation>UVB</translation>
    </message>
    <message>
        <source>V</source>
        <comment>Sensors List</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>Velocity (Incoming)</source>
        <comment>Sensors List</comment>
        <translation>Vitesse (entrée)</translation>
    </message>
    <message>
        <source>Velocity (Outgoing)</source>
        <comment>Sensors List</comment>
        <translation>Vitesse (sortie)</translation>
    </message>
    <message>
        <source>Velocity</source>
        <comment>Sensors List</comment>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Voltage</source>
        <comment>Sensors List</comment>
        <translation>Tension</translation>
    </message>
    <message>
        <source>Voltage ±30V</source>
        <comment>Sensors List</comment>
        <translation>Tension ±30V</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Sensors List</comment>
        <translation>Volume</translation>
    </message>
    <message>
        <source>W/m²</source>
        <comment>Sensors List</comment>
        <translation>W/m²</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <comment>Sensors List</comment>
        <translation>Direction du vent</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <comment>Sensors List</comment>
        <translation>Vitesse du vent</translation>
    </message>
    <message>
        <source>atm</source>
        <comment>Sensors List</comment>
        <translation>atm</translation>
    </message>
    <message>
        <source>bar</source>
        <comment>Sensors List</comment>
        <translation>bar</translation>
    </message>
    <message>
        <source>bpm</source>
        <comment>Sensors List</comment>
        <translation>bpm</translation>
    </message>
    <message>
        <source>cm H2O</source>
        <comment>Sensors List</comment>
        <translation>cm H2O</translation>
    </message>
    <message>
        <source>dB</source>
        <comment>Sensors List</comment>
        <translation>dB</translation>
    </message>
    <message>
        <source>deg</source>
        <comment>Sensors List</comment>
        <translation>°</translation>
    </message>
    <message>
        <source>g</source>
        <comment>Sensors List</comment>
        <translation>g</translation>
    </message>
    <message>
        <source>g/L</source>
        <comment>Sensors List</comment>
        <translation>g/L</translation>
    </message>
    <message>
        <source>gauss</source>
        <comment>Sensors List</comment>
        <translation>gauss</translation>
    </message>
    <message>
        <source>infinite</source>
        <comment>Sensors List</comment>
        <translation>illimité</translation>
    </message>
    <message>
        <source>kg</source>
        <comment>Sensors List</comment>
        <translation>kg</translation>
    </message>
    <message>
        <source>lbs</source>
        <comment>Sensors List</comment>
        <translation>lb</translation>
    </message>
    <message>
        <source>lx</source>
        <comment>Sensors List</comment>
        <translation>lx</translation>
    </message>
    <message>
        <source>m</source>
        <comment>Sensors List</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>m/h</source>
        <comment>Sensors List</comment>
        <translation>m/h</translation>
    </message>
    <message>
        <source>m/s</source>
        <comment>Sensors List</comment>
        <translation>m/s</translation>
    </message>
    <message>
        <source>m/s²</source>
        <comment>Sensors List</comment>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>mmHg</source>
        <comment>Sensors List</comment>
        <translation>mmHg</translation>
    </message>
    <message>
        <source>pH</source>
        <comment>Sensors List</comment>
        <translation>pH</translation>
    </message>
    <message>
        <source>ppm</source>
        <comment>Sensors List</comment>
        <translation>ppm</translation>
    </message>
    <message>
        <source>rad</source>
        <comment>Sensors List</comment>
        <translation>rad</translation>
    </message>
    <message>
        <source>rad/s</source>
        <comment>Sensors List</comment>
        <translation>rad/s</translation>
    </message>
    <message>
        <source>rad/s²</source>
        <comment>Sensors List</comment>
        <translation>rad/s²</translation>
    </message>
    <message>
        <source>°C</source>
        <comment>Sensors List</comment>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <comment>Sensors List</comment>
        <translation>°F</translation>
    </message>
    <message>
        <source>± 10N</source>
        <comment>force range</comment>
        <translation>± 10N</translation>
    </message>
    <message>
        <source>± 10V</source>
        <comment>Voltage Multi-Range</comment>
        <translation>± 10V</translation>
    </message>
    <message>
        <source>± 1V</source>
        <comment>Voltage Multi-Range</comment>
        <translation>± 1V</translation>
    </message>
    <message>
        <source>± 25V</source>
        <comment>Voltage Multi-Range</comment>
        <translation>± 25V</translation>
    </message>
    <message>
        <source>± 50N</source>
        <comment>force range</comment>
        <translation>± 50N</translation>
    </message>
    <message>
        <source>±0.025µC</source>
        <comment>Sensors List</comment>
        <translation>±0.025µC</translation>
    </message>
    <message>
        <source>±0.25µC</source>
        <comment>Sensors List</comment>
        <translation>±0.25µC</translation>
    </message>
    <message>
        <source>±0.2T</source>
        <comment>Sensors List</comment>
        <translation>±0.2T</translation>
    </message>
    <message>
        <source>±0.2mT</source>
        <comment>Sensors List</comment>
        <translation>±0.2mT</translation>
    </message>
    <message>
        <source>±1.5V</source>
        <comment>Sensors List</comment>
        <translation>±1.5V</translation>
    </message>
    <message>
        <source>±1000m/s</source>
        <comment>Sensors List</comment>
        <translation>±1000m/s</translation>
    </message>
    <message>
        <source>±1000m/s²</source>
        <comment>Sensors List</comment>
        <translation>±1000m/s²</translation>
    </message>
    <message>
        <source>±1000rad/s</source>
        <comment>Sensors List</comment>
        <translation>±1000rad/s</translation>
    </message>
    <message>
        <source>±1000rad/s²</source>
        <comment>Sensors List</comment>
        <translation>±1000rad/s²</translation>
    </message>
    <message>
        <source>±100gauss</source>
        <comment>Sensors List</comment>
        <translation>±100gauss</translation>
    </message>
    <message>
        <source>±100mT</source>
        <comment>Sensors List</comment>
        <translation>±100mT</translation>
    </message>
    <message>
        <source>±10N</source>
        <comment>Sensors List</comment>
        <translation>±10N</translation>
    </message>
    <message>
        <source>±10V</source>
        <comment>Sensors List</comment>
        <translation>±10V</translation>
    </message>
    <message>
        <source>±10m/s</source>
        <comment>Sensors List</comment>
        <translation>±10m/s</translation>
    </message>
    <message>
        <source>±10m/s|±10m/s</source>
        <comment>Sensors List</comment>
        <translation>±10m/s|±10m/s</translation>
    </message>
    <message>
        <source>±10m/s²</source>
        <comment>Sensors List</comment>
        <translation>±10m/s²</translation>
    </message>
    <message>
        <source>±10mT</source>
        <comment>Sensors List</comment>
        <translation>±10mT</translation>
    </message>
    <message>
        <source>±12m/s²</source>
        <comment>Sensors List</comment>
        <translation>±12m/s²</translation>
    </message>
    <message>
        <source>±12m/s²|±12m/s²</source>
        <comment>Sensors List</comment>
        <translation>±12m/s²|±12m/s²</translation>
    </message>
    <message>
        <source>±1V</source>
        <comment>Sensors List</comment>
        <translation>±1V</translation>
    </message>
    <message>
        <source>±2.5A</source>
        <comment>Sensors List</comment>
        <translation>±2.5A</translation>
    </message>
    <message>
        <source>±2.5V</source>
        <comment>Sensors List</comment>
        <translation>±2.5V</translation>
    </message>
    <message>
        <source>±2000gauss</source>
        <comment>Sensors List</comment>
        <translation>±2000gauss</translation>
    </message>
    <message>
        <source>±250mA</source>
        <comment>Sensors List</comment>
        <translation>±250mA</translation>
    </message>
    <message>
        <source>±25V</source>
        <comment>Sensors List</comment>
        <translation>±25V</translation>
    </message>
    <message>
        <source>±2gauss</source>
        <comment>Sensors List</comment>
        <translation>±2gauss</translation>
    </message>
    <message>
        <source>±30V</source>
        <comment>Sensors List</comment>
        <translation>±30V</translation>
    </message>
    <message>
        <source>±315L/min</source>
        <comment>Sensors List</comment>
        <translation>±315L/min</translation>
    </message>
    <message>
        <source>±40mT</source>
        <comment>Sensors List</comment>
        <translation>±40mT</translation>
    </message>
    <message>
        <source>±5.25L/sec</source>
        <comment>Sensors List</comment>
        <translation>±5.25L/s</translation>
    </message>
    <message>
        <source>±50N</source>
        <comment>Sensors List</comment>
        <translation>±50N</translation>
    </message>
    <message>
        <source>±50m/s²</source>
        <comment>Sensors List</comment>
        <translation>±50m/s²</translation>
    </message>
    <message>
        <source>±50mV</source>
        <comment>Sensors List</comment>
        <translation>±50mV</translation>
    </message>
    <message>
        <source>±5g</source>
        <comment>Sensors List</comment>
        <translation>±5g</translation>
    </message>
    <message>
        <source>±6g</source>
        <comment>Sensors List</comment>
        <translation>±6g</translation>
    </message>
    <message>
        <source>±8</source>
        <comment>Sensors List</comment>
        <translation>±8</translation>
    </message>
    <message>
        <source>±80N</source>
        <comment>Sensors List</comment>
        <translation>±80N</translation>
    </message>
    <message>
        <source>±80lbs</source>
        <comment>Sensors List</comment>
        <translation>±80lb</translation>
    </message>
</context>
<context>
    <name>CSetupSummaryMeasurement</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Trigger Sensor</source>
        <translation>Capteur déclencheur</translation>
    </message>
    <message>
        <source>Zero Set</source>
        <translation>Zéro réglé</translation>
    </message>
</context>
<context>
    <name>CSetupSummaryRow</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Numéro de port</translation>
    </message>
    <message>
        <source>Sensor Port</source>
        <translation>Port du capteur</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Étalonné</translation>
    </message>
</context>
<context>
    <name>CSetupWindow</name>
    <message>
        <source>Every hour</source>
        <translation>Toutes les heures</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Toutes les 30 minutes</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Toutes les 10 minutes</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>Toutes les minutes</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>Toutes les 10 secondes</translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>Toutes les secondes</translation>
    </message>
    <message>
        <source>10 samples per second</source>
        <translation>10 échantillons par seconde</translation>
    </message>
    <message>
        <source>25 samples per second</source>
        <translation>25 échantillons par seconde</translation>
    </message>
    <message>
        <source>50 samples per second</source>
        <translation>50 échantillons par seconde</translation>
    </message>
    <message>
        <source>100 samples per second</source>
        <translation>100 échantillons par seconde</translation>
    </message>
    <message>
        <source>500 samples per second</source>
        <translation>500 échantillons par seconde</translation>
    </message>
    <message>
        <source>1000 samples per second</source>
        <translation>1000 échantillons par seconde</translation>
    </message>
    <message>
        <source>10000 samples per second</source>
        <translation>10000 échantillons par seconde</translation>
    </message>
    <message>
        <source>100000 samples per second</source>
        <translation>100000 échantillons par seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n samples per second</source>
        <translation>
            <numerusform>%n échantillon par seconde</numerusform>
            <numerusform>%n échantillons par seconde</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTableDelegate</name>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Only real numbers can be inserted to table</source>
        <translation>Seuls des nombres réels peuvent être saisis dans le tableau</translation>
    </message>
</context>
<context>
    <name>CTableModel</name>
    <message>
        <source>Time (mm:ss)</source>
        <translation>Temps (mm:ss)</translation>
    </message>
</context>
<context>
    <name>CTableWindow</name>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Table Window</source>
        <translation>Fenêtre du tableau</translation>
    </message>
    <message>
        <source>Track Data</source>
        <translation>Suivre les données</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>Paramètres de police</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Échantillons</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Remove column?</source>
        <translation>Supprimer la colonne ?</translation>
    </message>
    <message>
        <source>Change Column Font</source>
        <translation>Changer la police de la colonne</translation>
    </message>
    <message>
        <source>Remove Column</source>
        <translation>Supprimer la colonne</translation>
    </message>
</context>
<context>
    <name>CTallyonManager</name>
    <message>
        <source>Sciventa4</source>
        <translation>Sciventa4</translation>
    </message>
    <message>
        <source>Trying to connect...</source>
        <translation>Tentative de connexion...</translation>
    </message>
</context>
<context>
    <name>CTallyonProtocolHandler</name>
    <message>
        <source>Sciventa4</source>
        <translation>Sciventa4</translation>
    </message>
    <message numerus="yes">
        <source>%n samples were lost on the line.</source>
        <translation>
            <numerusform>%n échantillon a été perdu sur la liaison.</numerusform>
            <numerusform>%n échantillons ont été perdus sur la liaison.</numerusform>
        </translation>
    </message>
    <message>
        <source>The logger switched off. The experiment was stopped and the data received so far is kept.</source>
        <translation>L&apos;enregistreur s&apos;est éteint. L&apos;expérience a été arrêtée et les données reçues jusqu&apos;ici sont conservées.</translation>
    </message>
    <message>
        <source>The logger restarted. The experiment was stopped and the data received so far is kept.</source>
        <translation>L&apos;enregistreur a redémarré. L&apos;expérience a été arrêtée et les données reçues jusqu&apos;ici sont conservées.</translation>
    </message>
</context>
<context>
    <name>CVideoAnlysisWindow</name>
    <message>
        <source>Video file not found.</source>
        <translation>Fichier vidéo introuvable.</translation>
    </message>
    <message>
        <source>Video Analysis </source>
        <translation>Analyse vidéo </translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Position Y</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Ouvrir un fichier vidéo</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Fichiers vidéo</translation>
    </message>
    <message>
        <source>The name of the file you are trying to open includes illegal characters. Please rename file and try again.</source>
        <translation>Le nom du fichier que vous essayez d&apos;ouvrir contient des caractères non autorisés. Renommez le fichier et réessayez.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Video Analysis</source>
        <translation>Analyse vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Setup Video</source>
        <translation>Configurer la vidéo</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Track Object:</source>
        <translation>Suivre l&apos;objet :</translation>
    </message>
    <message>
        <source>Show Axes</source>
        <translation>Afficher les axes</translation>
    </message>
    <message>
        <source>Tracking Mode Auto/Manual</source>
        <translation>Mode de suivi auto/manuel</translation>
    </message>
    <message>
        <source>Set Object</source>
        <translation>Définir l&apos;objet</translation>
    </message>
    <message>
        <source>Start Tracking</source>
        <translation>Démarrer le suivi</translation>
    </message>
    <message>
        <source>No camera was found. Please connect a camera and open a new video window.</source>
        <translation>Aucune caméra n&apos;a été trouvée. Branchez une caméra et ouvrez une nouvelle fenêtre vidéo.</translation>
    </message>
    <message>
        <source>The camera is not ready yet. Please try again in a moment.</source>
        <translation>La caméra n&apos;est pas encore prête. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Video capture error</source>
        <translation>Erreur de capture vidéo</translation>
    </message>
    <message>
        <source>Audio source cannot be opened</source>
        <translation>Impossible d&apos;ouvrir la source audio</translation>
    </message>
    <message>
        <source>Video source cannot be opened</source>
        <translation>Impossible d&apos;ouvrir la source vidéo</translation>
    </message>
    <message>
        <source>This file could not be played: %1</source>
        <translation>Impossible de lire ce fichier : %1</translation>
    </message>
    <message>
        <source>the player shows no picture of it</source>
        <translation>le lecteur n&apos;en affiche aucune image</translation>
    </message>
    <message>
        <source>The video %1 could not be copied beside the project: %2</source>
        <translation>La vidéo %1 n&apos;a pas pu être copiée à côté du projet : %2</translation>
    </message>
    <message>
        <source>The tracked object was lost at frame %1 (%2 s). The positions before it are kept; the rest can be tracked by hand (Tracking Mode Manual).</source>
        <translation>L&apos;objet suivi a été perdu à l&apos;image %1 (%2 s). Les positions précédentes sont conservées ; la suite peut être suivie à la main (mode de suivi manuel).</translation>
    </message>
</context>
<context>
    <name>CVideoDecoder</name>
    <message>
        <source>the video has fewer than two frames</source>
        <translation>la vidéo compte moins de deux images</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>it is not a video file of a kind the program plays (AVI, MP4, MOV, MPEG or WMV)</source>
        <translation>ce n&apos;est pas un fichier vidéo d&apos;un type que le programme lit (AVI, MP4, MOV, MPEG ou WMV)</translation>
    </message>
    <message>
        <source>this computer has no reader for its kind of file</source>
        <translation>cet ordinateur ne sait pas lire ce type de fichier</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>the file is damaged or incomplete</source>
        <translation>le fichier est endommagé ou incomplet</translation>
    </message>
    <message>
        <source>it holds no video</source>
        <translation>il ne contient aucune vidéo</translation>
    </message>
    <message>
        <source>its kind of video cannot be decoded here</source>
        <translation>ce type de vidéo ne peut pas être décodé ici</translation>
    </message>
    <message>
        <source>a frame could not be converted</source>
        <translation>une image n&apos;a pas pu être convertie</translation>
    </message>
    <message>
        <source>the video could not be decoded</source>
        <translation>la vidéo n&apos;a pas pu être décodée</translation>
    </message>
    <message>
        <source>its frames (%1 x %2 pixels) are larger than the %3 megapixels the program plays</source>
        <translation>ses images (%1 x %2 pixels) dépassent les %3 mégapixels que le programme lit</translation>
    </message>
    <message>
        <source>its frames (%1 x %2 pixels) take more than the %3 megapixels the program plays once the decoder has padded them</source>
        <translation>ses images (%1 x %2 pixels) occupent, une fois complétées par le décodeur, plus que les %3 mégapixels que le programme lit</translation>
    </message>
    <message>
        <source>none of its frames can be decoded</source>
        <translation>aucune de ses images ne peut être décodée</translation>
    </message>
</context>
<context>
    <name>CVideoFilePlayer</name>
    <message>
        <source>the video gives no frame rate</source>
        <translation>la vidéo n&apos;indique aucune fréquence d&apos;images</translation>
    </message>
</context>
<context>
    <name>CWindowsManager</name>
    <message>
        <source>The logger stopped sending data. End the experiment and keep the data received so far?</source>
        <translation>L&apos;enregistreur n&apos;envoie plus de données. Terminer l&apos;expérience et conserver les données reçues jusqu&apos;ici ?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <comment>Download</comment>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Logger failed to start running. Please reconnect the logger.</source>
        <translation>L&apos;enregistreur n&apos;a pas pu démarrer la mesure. Reconnectez l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>Logger has not been detected</source>
        <translation>Aucun enregistreur détecté</translation>
    </message>
    <message>
        <source>Sciventa4 cannot detect any audio input. Please check your video setup.</source>
        <translation>Sciventa4 ne détecte aucune entrée audio. Vérifiez la configuration vidéo.</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation>Mise à jour réussie.</translation>
    </message>
    <message>
        <source>Firmware update failed. The logger did not confirm the new firmware.</source>
        <translation>Échec de la mise à jour du firmware. L&apos;enregistreur n&apos;a pas confirmé le nouveau firmware.</translation>
    </message>
    <message>
        <source>Firmware update failed. The logger did not accept the firmware file.</source>
        <translation>Échec de la mise à jour du firmware. L&apos;enregistreur n&apos;a pas accepté le fichier du firmware.</translation>
    </message>
    <message>
        <source>Firmware update failed: the logger stopped answering. Please reconnect the logger.</source>
        <translation>Échec de la mise à jour du firmware : l&apos;enregistreur ne répond plus. Reconnectez l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>svb Files</source>
        <translation>Fichiers svb</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Échec de l&apos;enregistrement : %1</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Charger un fichier</translation>
    </message>
    <message>
        <source>Sciventa4 files</source>
        <translation>Fichiers Sciventa4</translation>
    </message>
    <message>
        <source>Ostra files</source>
        <translation>Fichiers Ostra</translation>
    </message>
    <message>
        <source>Sciventa4</source>
        <translation>Sciventa4</translation>
    </message>
    <message>
        <source>Select firmware file</source>
        <comment>For firmware update</comment>
        <translation>Sélectionner le fichier du firmware</translation>
    </message>
    <message>
        <source>Firmware Files</source>
        <translation>Fichiers de firmware</translation>
    </message>
    <message>
        <source>The file %1 is not a usable firmware image.</source>
        <translation>Le fichier %1 n&apos;est pas une image de firmware utilisable.</translation>
    </message>
    <message>
        <source>Updating firmware to version %1, please do not turn off or disconnect your logger</source>
        <translation>Mise à jour du firmware vers la version %1, n&apos;éteignez pas et ne déconnectez pas l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation>Sélectionnez une courbe.</translation>
    </message>
    <message>
        <source>Please place two cursors on a plot.</source>
        <translation>Placez deux curseurs sur une courbe.</translation>
    </message>
    <message>
        <source>No plots</source>
        <translation>Aucune courbe</translation>
    </message>
    <message>
        <source>Close a video window to show this run&apos;s video.</source>
        <translation>Fermez une fenêtre vidéo pour afficher la vidéo de cette mesure.</translation>
    </message>
    <message numerus="yes">
        <source>This project has %n data windows; only the first %1 were opened. The data of every run has been read. Saving the project keeps only the opened windows.</source>
        <translation>
            <numerusform>Ce projet comporte %n fenêtre de données ; seules les %1 premières ont été ouvertes. Les données de toutes les mesures ont été lues. L&apos;enregistrement du projet ne conserve que les fenêtres ouvertes.</numerusform>
            <numerusform>Ce projet comporte %n fenêtres de données ; seules les %1 premières ont été ouvertes. Les données de toutes les mesures ont été lues. L&apos;enregistrement du projet ne conserve que les fenêtres ouvertes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The help page %1 cannot be shown: no program on this computer opens it.</source>
        <translation>La page d&apos;aide %1 ne peut pas être affichée : aucun programme de cet ordinateur ne l&apos;ouvre.</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Remove calibration</source>
        <translation>Supprimer l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Point 2:</source>
        <translation>Point 2 :</translation>
    </message>
    <message>
        <source>Measured Reading</source>
        <translation>Valeur mesurée</translation>
    </message>
    <message>
        <source>Real Reading</source>
        <translation>Valeur réelle</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Étalonné</translation>
    </message>
    <message>
        <source>Point 1:</source>
        <translation>Point 1 :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>Sciventa4</source>
        <translation>Sciventa4</translation>
    </message>
    <message>
        <source>Please enter a real value</source>
        <translation>Saisissez une valeur réelle</translation>
    </message>
    <message>
        <source>The value is out of range</source>
        <translation>La valeur est hors limites</translation>
    </message>
    <message>
        <source>Sensor Range is:</source>
        <translation>Gamme du capteur :</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Both points were locked at the same sensor reading. Please lock the second point at another reading.</source>
        <translation>Les deux points ont été verrouillés sur la même valeur du capteur. Verrouillez le second point sur une autre valeur.</translation>
    </message>
</context>
<context>
    <name>CosmarionDialog</name>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Warning: the password travels unencrypted.</source>
        <translation>Attention : mot de passe envoyé non chiffré.</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Patientez...</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Erreur réseau.</translation>
    </message>
    <message>
        <source>Authentification failed.</source>
        <translation>Échec de l&apos;authentification.</translation>
    </message>
    <message>
        <source>Cosmarion</source>
        <translation>Cosmarion</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Login password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Login name:</source>
        <translation>Identifiant :</translation>
    </message>
    <message>
        <source>The service refused the login (fault %1).</source>
        <translation>Le service a refusé la connexion (erreur %1).</translation>
    </message>
</context>
<context>
    <name>CurveFitDialog</name>
    <message>
        <source>Curve Fit</source>
        <translation>Ajustement de courbe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation>Polynomiale</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentielle</translation>
    </message>
    <message>
        <source>Curve fit :</source>
        <translation>Ajustement de courbe :</translation>
    </message>
    <message>
        <source>Order :</source>
        <translation>Degré :</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation>Sélectionnez une courbe.</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Series: %1</source>
        <translation>Série de données : %1</translation>
    </message>
</context>
<context>
    <name>DataBranchEditor</name>
    <message>
        <source>Sciventa</source>
        <translation>Sciventa</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this data?</source>
        <translation>Voulez-vous vraiment supprimer ces données ?</translation>
    </message>
    <message>
        <source>sensor</source>
        <translation>capteur</translation>
    </message>
</context>
<context>
    <name>DataFolderEditor</name>
    <message>
        <source>Sciventa</source>
        <translation>Sciventa</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this data?</source>
        <translation>Voulez-vous vraiment supprimer ces données ?</translation>
    </message>
</context>
<context>
    <name>Dialog_printTable</name>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Print Type</source>
        <translation>Étendue d&apos;impression</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>To</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DropCounterCalibration</name>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Drop Volume</source>
        <translation>Volume de goutte</translation>
    </message>
    <message>
        <source>Drop Volume (mL):</source>
        <translation>Volume de goutte (mL) :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Sciventa</source>
        <translation>Sciventa</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Saisie non valide</translation>
    </message>
</context>
<context>
    <name>FullSetupCalibrateColumn</name>
    <message>
        <source>Set</source>
        <translation>Régler</translation>
    </message>
</context>
<context>
    <name>FullSetupMeasurementsColumn</name>
    <message>
        <source>Set &gt;</source>
        <translation>Régler &gt;</translation>
    </message>
</context>
<context>
    <name>FullSetupSetZeroColumn</name>
    <message>
        <source>Wait</source>
        <translation>Attendre</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>FullSetupTriggerColumn</name>
    <message>
        <source>Set</source>
        <translation>Régler</translation>
    </message>
</context>
<context>
    <name>FunctionsDialog</name>
    <message>
        <source>Math Function</source>
        <translation>Fonction mathématique</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Fonction :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <source>(A*G1) + (B*G2)</source>
        <translation>(A*G1) + (B*G2)</translation>
    </message>
    <message>
        <source>G1:</source>
        <translation>G1:</translation>
    </message>
    <message>
        <source>G2:</source>
        <translation>G2:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>C:</source>
        <translation>C:</translation>
    </message>
    <message>
        <source>Reset online functions</source>
        <translation>Réinitialiser les fonctions en ligne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>input</source>
        <translation>entrée</translation>
    </message>
    <message>
        <source>input:</source>
        <translation>entrée :</translation>
    </message>
    <message>
        <source>²</source>
        <translation>²</translation>
    </message>
    <message>
        <source>abs</source>
        <translation>abs</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>ArcCos</source>
        <translation>ArcCos</translation>
    </message>
    <message>
        <source>rad</source>
        <translation>rad</translation>
    </message>
    <message>
        <source>ArcSin</source>
        <translation>ArcSin</translation>
    </message>
    <message>
        <source>Cos</source>
        <translation>Cos</translation>
    </message>
    <message>
        <source>DeltaY</source>
        <translation>DeltaY</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>dt</source>
        <translation>dt</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Div</source>
        <translation>Quotient</translation>
    </message>
    <message>
        <source>LowerEnvelope</source>
        <translation>EnveloppeInf</translation>
    </message>
    <message>
        <source>UpperEnvelope</source>
        <translation>EnveloppeSup</translation>
    </message>
    <message>
        <source>e^</source>
        <translation>e^</translation>
    </message>
    <message>
        <source>DFT</source>
        <translation>TFD</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Intégrale</translation>
    </message>
    <message>
        <source>Ln</source>
        <translation>Ln</translation>
    </message>
    <message>
        <source>Log10</source>
        <translation>Log10</translation>
    </message>
    <message>
        <source>Mul</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Sin</source>
        <translation>Sin</translation>
    </message>
    <message>
        <source>sqrt</source>
        <translation>sqrt</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>Blood pressure</source>
        <translation>Pression artérielle</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Saisie non valide</translation>
    </message>
    <message>
        <source>Valid input &apos;0&apos;-&apos;9&apos;, &apos;.&apos; ,&apos;-&apos;</source>
        <translation>Saisie valide : &apos;0&apos;-&apos;9&apos;, &apos;.&apos; ,&apos;-&apos;</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Online function</source>
        <translation>Fonction en ligne</translation>
    </message>
    <message>
        <source>An online function of two series needs two live inputs.</source>
        <translation>Une fonction en ligne de deux séries nécessite deux entrées en direct.</translation>
    </message>
    <message>
        <source>You are already displaying the maximum allowable amount of 10 online functions!</source>
        <translation>Vous affichez déjà le nombre maximal autorisé de 10 fonctions en ligne !</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Valeur absolue</translation>
    </message>
    <message>
        <source>A * abs(B * G1)</source>
        <translation>A * abs(B * G1)</translation>
    </message>
    <message>
        <source>(A * G1) + (B * G2)</source>
        <translation>(A * G1) + (B * G2)</translation>
    </message>
    <message>
        <source>Arccosine</source>
        <translation>Arc cosinus</translation>
    </message>
    <message>
        <source>A * Arccosine(B * G1) argument in radians</source>
        <translation>A * arccos(B * G1), argument en radians</translation>
    </message>
    <message>
        <source>Arcsine</source>
        <translation>Arc sinus</translation>
    </message>
    <message>
        <source>A * Arcsine(B * G1) argument in radians</source>
        <translation>A * arcsin(B * G1), argument en radians</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>A * cosine(B * G1 + C) argument in radians</source>
        <translation>A * cosinus(B * G1 + C), argument en radians</translation>
    </message>
    <message>
        <source>Delta Y</source>
        <translation>Delta Y</translation>
    </message>
    <message>
        <source>G1 minus first sampling point value</source>
        <translation>G1 moins la valeur du premier point d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>Dérivée</translation>
    </message>
    <message>
        <source>d(G1)/dt</source>
        <translation>d(G1)/dt</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>(A * G1) / (B * G2)</source>
        <translation>(A * G1) / (B * G2)</translation>
    </message>
    <message>
        <source>Envelope (lower)</source>
        <translation>Enveloppe (inférieure)</translation>
    </message>
    <message>
        <source>Lower Envelope with tolerance of A values of G1</source>
        <translation>Enveloppe inférieure avec une tolérance de A valeurs de G1</translation>
    </message>
    <message>
        <source>Envelope (upper)</source>
        <translation>Enveloppe (supérieure)</translation>
    </message>
    <message>
        <source>Upper Envelope with tolerance of A values of G1</source>
        <translation>Enveloppe supérieure avec une tolérance de A valeurs de G1</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>Exp.</translation>
    </message>
    <message>
        <source>A * exp(B * G1) + C</source>
        <translation>A * exp(B * G1) + C</translation>
    </message>
    <message>
        <source>Spectrum (DFT)</source>
        <translation>Spectre (TFD)</translation>
    </message>
    <message>
        <source>Discrete spectrum of G1: the magnitude at each frequency</source>
        <translation>Spectre discret de G1 : l&apos;amplitude à chaque fréquence</translation>
    </message>
    <message>
        <source>Calculate the Frequency of G1 (minimum A in one cycle)</source>
        <translation>Calculer la fréquence de G1 (minimum A par période)</translation>
    </message>
    <message>
        <source>A + (B * Sum of G1 * dt)</source>
        <translation>A + (B * Somme de G1 * dt)</translation>
    </message>
    <message>
        <source>Kinetic Energy</source>
        <translation>Énergie cinétique</translation>
    </message>
    <message>
        <source>0.5*A*G1²</source>
        <translation>0.5*A*G1²</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>A * G1 + B</source>
        <translation>A * G1 + B</translation>
    </message>
    <message>
        <source>A * ln(B * G1)</source>
        <translation>A * ln(B * G1)</translation>
    </message>
    <message>
        <source>A * log10(B * G1)</source>
        <translation>A * log10(B * G1)</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>(A * G1) * (B * G2)</source>
        <translation>(A * G1) * (B * G2)</translation>
    </message>
    <message>
        <source>Quadratic (y=Ax²+Bx+C)</source>
        <translation>Quadratique (y=Ax²+Bx+C)</translation>
    </message>
    <message>
        <source>A*G1²+B*G1+C</source>
        <translation>A*G1²+B*G1+C</translation>
    </message>
    <message>
        <source>Reciprocal (1/X)</source>
        <translation>Inverse (1/X)</translation>
    </message>
    <message>
        <source>A / (G1 + B) + C</source>
        <translation>A / (G1 + B) + C</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>A * sine(B * G1 + C) argument in radians</source>
        <translation>A * sinus(B * G1 + C), argument en radians</translation>
    </message>
    <message>
        <source>Square (X²)</source>
        <translation>Carré (X²)</translation>
    </message>
    <message>
        <source>A * (B * G1)²</source>
        <translation>A * (B * G1)²</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <source>A * sqrt(B * G1 + C)</source>
        <translation>A * sqrt(B * G1 + C)</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>(A * G1) - (B * G2)</source>
        <translation>(A * G1) - (B * G2)</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>A * tan(B * G1 + C) argument in radians</source>
        <translation>A * tangente(B * G1 + C), argument en radians</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation>Pression artérielle</translation>
    </message>
    <message>
        <source>Calculate: Systolic, Diastolic, MAP and heart rate of G1</source>
        <translation>Calculer : pression systolique, diastolique, PAM et fréquence cardiaque à partir de G1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sciventa</source>
        <translation>Sciventa</translation>
    </message>
    <message>
        <source>Basic Tools</source>
        <translation>Outils de base</translation>
    </message>
    <message>
        <source>Work Space</source>
        <translation>Zone de travail</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Capture vidéo</translation>
    </message>
    <message>
        <source>Lock Video Recording and Logger Run</source>
        <translation>Lier l&apos;enregistrement vidéo à la mesure de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Experiment Mode</source>
        <translation>Mode expérience</translation>
    </message>
    <message>
        <source>Logger is running, do you want to stop?</source>
        <translation>L&apos;enregistreur est en cours de mesure. Voulez-vous l&apos;arrêter ?</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications ?</translation>
    </message>
    <message>
        <source>Video tracking is in progress.</source>
        <translation>Le suivi vidéo est en cours.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>History Window</source>
        <translation>Fenêtre de l&apos;historique</translation>
    </message>
    <message>
        <source>Setup Window</source>
        <translation>Fenêtre de configuration</translation>
    </message>
    <message>
        <source>Graph Window</source>
        <translation>Fenêtre du graphique</translation>
    </message>
    <message>
        <source>Table Window</source>
        <translation>Fenêtre du tableau</translation>
    </message>
    <message>
        <source>Meter Window</source>
        <translation>Fenêtre des afficheurs</translation>
    </message>
    <message>
        <source>Video Window</source>
        <translation>Fenêtre vidéo</translation>
    </message>
    <message>
        <source>Calculator Window</source>
        <translation>Fenêtre de la calculatrice</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>notes</translation>
    </message>
    <message>
        <source>Align to Grid</source>
        <translation>Aligner sur la grille</translation>
    </message>
    <message>
        <source>Curve fit</source>
        <translation>Ajustement de courbe</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Math functions</source>
        <translation>Fonctions mathématiques</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pente</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Photogate</source>
        <translation>Barrière optique</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Échantillons</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Login to Cosmarion</source>
        <translation>Se connecter à Cosmarion</translation>
    </message>
    <message>
        <source>Upload to Cosmarion</source>
        <translation>Envoyer vers Cosmarion</translation>
    </message>
    <message>
        <source>Stop uploading to Cosmarion</source>
        <translation>Arrêter l&apos;envoi vers Cosmarion</translation>
    </message>
    <message>
        <source>Online Upload to Cosmarion</source>
        <translation>Envoi en direct vers Cosmarion</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Cosmarion</source>
        <translation>Cosmarion</translation>
    </message>
</context>
<context>
    <name>Modal</name>
    <message>
        <source>Saved to %1.</source>
        <translation>Enregistré dans %1.</translation>
    </message>
    <message>
        <source>Saved to %1. No program on this computer opens this file.</source>
        <translation>Enregistré dans %1. Aucun programme de cet ordinateur n&apos;ouvre ce fichier.</translation>
    </message>
</context>
<context>
    <name>MultiLanguage</name>
    <message>
        <source>Changes will take effect after restarting Sciventa.</source>
        <translation>Les modifications prendront effet après le redémarrage de Sciventa.</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a pipe, not a file.</source>
        <translation>C’est un tube, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>C’est un périphérique, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The settings file %1 was not read. %2 Sciventa4 uses its default settings.</source>
        <translation>Le fichier de réglages %1 n’a pas été lu. %2 Sciventa4 utilise ses réglages par défaut.</translation>
    </message>
    <message>
        <source>It is damaged. It was kept as %1.</source>
        <translation>Il est endommagé. Il a été conservé sous le nom %1.</translation>
    </message>
    <message>
        <source>It is damaged.</source>
        <translation>Il est endommagé.</translation>
    </message>
    <message>
        <source>Sciventa4 could not save its settings to %1. %2 Your choices stay in use until Sciventa4 is closed.</source>
        <translation>Sciventa4 n’a pas pu enregistrer ses réglages dans %1. %2 Vos choix restent en vigueur jusqu’à la fermeture de Sciventa4.</translation>
    </message>
    <message>
        <source>Its temporary copy could not be written.</source>
        <translation>Sa copie temporaire n’a pas pu être écrite.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>k</source>
        <comment>kilo unit</comment>
        <translation>k</translation>
    </message>
    <message>
        <source>m</source>
        <comment>mili unit</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>Run</source>
        <comment>Expriement Folder Name</comment>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Starting firmware update    </source>
        <comment>FW update</comment>
        <translation>Début mise à jour firmware  </translation>
    </message>
    <message>
        <source>Updating                    </source>
        <comment>FW update</comment>
        <translation>Mise à jour en cours        </translation>
    </message>
    <message>
        <source>Firmware file transfer...</source>
        <comment>FW update</comment>
        <translation>Transfert du fichier du firmware...</translation>
    </message>
    <message>
        <source>0.000098mT</source>
        <comment>Sensors List</comment>
        <translation>0.000098mT</translation>
    </message>
    <message>
        <source>0.00049V</source>
        <comment>Sensors List</comment>
        <translation>0.00049V</translation>
    </message>
    <message>
        <source>0.00098gauss</source>
        <comment>Sensors List</comment>
        <translation>0.00098gauss</translation>
    </message>
    <message>
        <source>0.0049V</source>
        <comment>Sensors List</comment>
        <translation>0.0049V</translation>
    </message>
    <message>
        <source>0.0049mT</source>
        <comment>Sensors List</comment>
        <translation>0.0049mT</translation>
    </message>
    <message>
        <source>0.012V</source>
        <comment>Sensors List</comment>
        <translation>0.012V</translation>
    </message>
    <message>
        <source>0.049gauss</source>
        <comment>Sensors List</comment>
        <translation>0.049gauss</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Sensors List</comment>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Exercise heart rate</source>
        <comment>Sensors List</comment>
        <translation>Fréquence cardiaque d&apos;effort</translation>
    </message>
    <message>
        <source>Magnetic field</source>
        <comment>Sensors List</comment>
        <translation>Champ magnétique</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Magnétique</translation>
    </message>
    <message>
        <source>Rotary</source>
        <comment>Sensors List</comment>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>T</source>
        <comment>Sensors List</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>V</source>
        <comment>Sensors List</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>Voltage</source>
        <comment>Sensors List</comment>
        <translation>Tension</translation>
    </message>
    <message>
        <source>Voltage ±1</source>
        <comment>Sensors List</comment>
        <translation>Tension ±1</translation>
    </message>
    <message>
        <source>Voltage ±10</source>
        <comment>Sensors List</comment>
        <translation>Tension ±10</translation>
    </message>
    <message>
        <source>Voltage ±25</source>
        <comment>Sensors List</comment>
        <translation>Tension ±25</translation>
    </message>
    <message>
        <source>exercise heart rate 8V</source>
        <comment>Sensors List</comment>
        <translation>fréquence cardiaque d&apos;effort 8V</translation>
    </message>
    <message>
        <source>gauss</source>
        <comment>Sensors List</comment>
        <translation>gauss</translation>
    </message>
    <message>
        <source>± 0.2mT</source>
        <comment>Magnetic-Field</comment>
        <translation>± 0.2mT</translation>
    </message>
    <message>
        <source>± 0.2mT</source>
        <comment>Microphone</comment>
        <translation>± 0.2mT</translation>
    </message>
    <message>
        <source>± 10mT</source>
        <comment>Magnetic-Field</comment>
        <translation>± 10mT</translation>
    </message>
    <message>
        <source>± 10mT</source>
        <comment>Microphone</comment>
        <translation>± 10mT</translation>
    </message>
    <message>
        <source>±0.2mT</source>
        <comment>Sensors List</comment>
        <translation>±0.2mT</translation>
    </message>
    <message>
        <source>±100gauss</source>
        <comment>Sensors List</comment>
        <translation>±100gauss</translation>
    </message>
    <message>
        <source>±10V</source>
        <comment>Sensors List</comment>
        <translation>±10V</translation>
    </message>
    <message>
        <source>±10mT</source>
        <comment>Sensors List</comment>
        <translation>±10mT</translation>
    </message>
    <message>
        <source>±1V</source>
        <comment>Sensors List</comment>
        <translation>±1V</translation>
    </message>
    <message>
        <source>±25V</source>
        <comment>Sensors List</comment>
        <translation>±25V</translation>
    </message>
    <message>
        <source>±2gauss</source>
        <comment>Sensors List</comment>
        <translation>±2gauss</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>QTranslator</name>
    <message>
        <source>Save CSV File</source>
        <translation>Enregistrer le fichier CSV</translation>
    </message>
    <message>
        <source>Sciventa Files</source>
        <translation>Fichiers Sciventa</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>Fichiers CSV</translation>
    </message>
</context>
<context>
    <name>SensorScaleSetupColumn</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>De - à</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Average :</source>
        <translation>Moyenne :</translation>
    </message>
    <message>
        <source>Median :</source>
        <translation>Médiane :</translation>
    </message>
    <message>
        <source>StDev :</source>
        <translation>Écart-type :</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Min :</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Max :</translation>
    </message>
    <message>
        <source>Sum :</source>
        <translation>Somme :</translation>
    </message>
    <message>
        <source>Area :</source>
        <translation>Aire :</translation>
    </message>
    <message>
        <source>Samples :</source>
        <translation>Échantillons :</translation>
    </message>
    <message>
        <source>Rate :</source>
        <translation>Fréquence :</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Samples per second</source>
        <translation>Échantillons par seconde</translation>
    </message>
</context>
<context>
    <name>TimingWizard</name>
    <message>
        <source>What do you want to messure?</source>
        <translation>Que voulez-vous mesurer ?</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>At one gate</source>
        <translation>À une barrière</translation>
    </message>
    <message>
        <source>Between gates</source>
        <translation>Entre les barrières</translation>
    </message>
    <message>
        <source>Pendulum (one gate)</source>
        <translation>Pendule (une barrière)</translation>
    </message>
    <message>
        <source>Colission (two gates)</source>
        <translation>Collision (deux barrières)</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distance :</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Timing Wizard: Step 1 of 2 - Measurement</source>
        <translation>Assistant de chronométrage : étape 1 sur 2 - Grandeur</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Timing Wizard : Step 2 of 2 - Method</source>
        <translation>Assistant de chronométrage : étape 2 sur 2 - Méthode</translation>
    </message>
    <message>
        <source>No suitable plot !</source>
        <translation>Aucune courbe appropriée !</translation>
    </message>
</context>
<context>
    <name>TriggerDialog</name>
    <message>
        <source>Triggering</source>
        <translation>Déclenchement</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delay sampling for</source>
        <translation>Retarder l&apos;échantillonnage de</translation>
    </message>
    <message>
        <source>Start sampling when</source>
        <translation>Démarrer l&apos;échantillonnage quand</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Above level</source>
        <translation>Au-dessus du seuil</translation>
    </message>
    <message>
        <source>Below level</source>
        <translation>En dessous du seuil</translation>
    </message>
    <message>
        <source>millisecond</source>
        <translation>millisecondes</translation>
    </message>
    <message>
        <source>second</source>
        <translation>secondes</translation>
    </message>
</context>
<context>
    <name>VideoModule</name>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>the file is not a Sciventa4 video part</source>
        <translation>le fichier n&apos;est pas un module vidéo de Sciventa4</translation>
    </message>
    <message>
        <source>The video part could not be loaded from %1: %2
Video windows, the camera and video recording are not available.</source>
        <translation>Le module vidéo n&apos;a pas pu être chargé depuis %1 : %2
Les fenêtres vidéo, la caméra et l&apos;enregistrement vidéo ne sont pas disponibles.</translation>
    </message>
    <message>
        <source>the file %1 beside it would be loaded in its place; remove that file</source>
        <translation>le fichier %1 placé à côté serait chargé à sa place ; supprimez ce fichier</translation>
    </message>
</context>
<context>
    <name>XMLRPC</name>
    <message>
        <source>a series of the upload no longer exists</source>
        <translation>une série de l&apos;envoi n&apos;existe plus</translation>
    </message>
    <message>
        <source>Cosmarion</source>
        <translation>Cosmarion</translation>
    </message>
    <message>
        <source>Unsupported rate</source>
        <translation>Fréquence non prise en charge</translation>
    </message>
    <message>
        <source>Unsupported sensor</source>
        <translation>Capteur non pris en charge</translation>
    </message>
    <message>
        <source>An upload is running and another one is waiting. Please try again later.</source>
        <translation>Un envoi est en cours et un autre est en attente. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>There is no data series to upload.</source>
        <translation>Il n&apos;y a aucune série de données à envoyer.</translation>
    </message>
    <message>
        <source>The run has fewer data series than the set-up has channels.</source>
        <translation>La mesure comporte moins de séries de données que la configuration n&apos;a de canaux.</translation>
    </message>
    <message>
        <source>A data series of the upload no longer exists.</source>
        <translation>Une série de données de l&apos;envoi n&apos;existe plus.</translation>
    </message>
    <message>
        <source>There is no experiment set-up to upload.</source>
        <translation>Il n&apos;y a aucune configuration d&apos;expérience à envoyer.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the service answered %1 with fault %2 (%3)</source>
        <translation>le service a répondu à %1 par l&apos;erreur %2 (%3)</translation>
    </message>
    <message>
        <source>the sampling rate is not supported by the service</source>
        <translation>la fréquence d&apos;échantillonnage n&apos;est pas prise en charge par le service</translation>
    </message>
    <message>
        <source>a sensor is not supported by the service</source>
        <translation>un capteur n&apos;est pas pris en charge par le service</translation>
    </message>
    <message>
        <source>the service&apos;s answer to StartExperiment is not a valid experiment id</source>
        <translation>la réponse du service à StartExperiment n&apos;est pas un identifiant d&apos;expérience valide</translation>
    </message>
    <message>
        <source>the service refused the readings (answer %1)</source>
        <translation>le service a refusé les mesures (réponse %1)</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>la réponse dépasse %1 octets</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>aucune réponse en %1 s</translation>
    </message>
    <message>
        <source>the service answered with HTTP status %1</source>
        <translation>le service a répondu avec le statut HTTP %1</translation>
    </message>
    <message>
        <source>the service&apos;s answer has no HTTP status</source>
        <translation>la réponse du service n&apos;a pas de statut HTTP</translation>
    </message>
    <message>
        <source>the service&apos;s answer is not valid XML-RPC (%1)</source>
        <translation>la réponse du service n&apos;est pas du XML-RPC valide (%1)</translation>
    </message>
    <message numerus="yes">
        <source>At most %n data series can be uploaded at once.</source>
        <translation>
            <numerusform>Au plus %n série de données peut être envoyée à la fois.</numerusform>
            <numerusform>Au plus %n séries de données peuvent être envoyées à la fois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion was stopped. %n samples were not sent.</source>
        <translation>
            <numerusform>L&apos;envoi vers Cosmarion a été arrêté. %n échantillon n&apos;a pas été envoyé.</numerusform>
            <numerusform>L&apos;envoi vers Cosmarion a été arrêté. %n échantillons n&apos;ont pas été envoyés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion failed: %1. %n samples were not sent.</source>
        <translation>
            <numerusform>L&apos;envoi vers Cosmarion a échoué : %1. %n échantillon n&apos;a pas été envoyé.</numerusform>
            <numerusform>L&apos;envoi vers Cosmarion a échoué : %1. %n échantillons n&apos;ont pas été envoyés.</numerusform>
        </translation>
    </message>
    <message>
        <source>the service&apos;s answer to the login is not valid</source>
        <translation>la réponse du service à la connexion n&apos;est pas valide</translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion was stopped. %n samples were not sent so far; the count for the whole run follows when the run ends.</source>
        <translation>
            <numerusform>L&apos;envoi vers Cosmarion a été arrêté. Jusqu&apos;ici, %n échantillon n&apos;a pas été envoyé ; le total pour toute la mesure suivra à la fin de la mesure.</numerusform>
            <numerusform>L&apos;envoi vers Cosmarion a été arrêté. Jusqu&apos;ici, %n échantillons n&apos;ont pas été envoyés ; le total pour toute la mesure suivra à la fin de la mesure.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion failed: %1. %n samples were not sent so far; the count for the whole run follows when the run ends.</source>
        <translation>
            <numerusform>L&apos;envoi vers Cosmarion a échoué : %1. Jusqu&apos;ici, %n échantillon n&apos;a pas été envoyé ; le total pour toute la mesure suivra à la fin de la mesure.</numerusform>
            <numerusform>L&apos;envoi vers Cosmarion a échoué : %1. Jusqu&apos;ici, %n échantillons n&apos;ont pas été envoyés ; le total pour toute la mesure suivra à la fin de la mesure.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The run has ended: %n of its samples did not reach Cosmarion.</source>
        <translation>
            <numerusform>La mesure est terminée : %n de ses échantillons n&apos;a pas atteint Cosmarion.</numerusform>
            <numerusform>La mesure est terminée : %n de ses échantillons n&apos;ont pas atteint Cosmarion.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server&apos;s certificate has expired</source>
        <translation>Le certificat du serveur a expiré</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not valid yet</source>
        <translation>Le certificat du serveur n&apos;est pas encore valide</translation>
    </message>
    <message>
        <source>The server&apos;s certificate does not belong to %1</source>
        <translation>Le certificat du serveur n&apos;appartient pas à %1</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has been revoked</source>
        <translation>Le certificat du serveur a été révoqué</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted</source>
        <translation>Le certificat du serveur n&apos;est pas digne de confiance</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused (%1)</source>
        <translation>Le certificat du serveur a été refusé (%1)</translation>
    </message>
    <message>
        <source>The server closed the connection before it answered</source>
        <translation>Le serveur a fermé la connexion avant de répondre</translation>
    </message>
    <message>
        <source>The server %1 refused the connection</source>
        <translation>Le serveur %1 a refusé la connexion</translation>
    </message>
    <message>
        <source>The server %1 was not found</source>
        <translation>Le serveur %1 est introuvable</translation>
    </message>
    <message>
        <source>The connection to the server timed out</source>
        <translation>La connexion au serveur a expiré</translation>
    </message>
    <message>
        <source>No secure connection to the server could be made</source>
        <translation>Aucune connexion sécurisée au serveur n&apos;a pu être établie</translation>
    </message>
    <message>
        <source>The network is not available</source>
        <translation>Le réseau n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>Network error (%1)</source>
        <translation>Erreur réseau (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The service may have received the last %n of them: the call that carried them failed after it was sent.</source>
        <translation>
            <numerusform>Le service a peut-être reçu le dernier %n d&apos;entre eux : l&apos;appel qui le portait a échoué après son envoi.</numerusform>
            <numerusform>Le service a peut-être reçu les %n derniers d&apos;entre eux : l&apos;appel qui les portait a échoué après son envoi.</numerusform>
        </translation>
    </message>
    <message>
        <source>the service has moved (HTTP status %1); the call was not sent to its new address</source>
        <translation>le service a déménagé (statut HTTP %1) ; l&apos;appel n&apos;a pas été envoyé à sa nouvelle adresse</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Firmware Version: </source>
        <translation>Version firmware : </translation>
    </message>
    <message>
        <source>Boot-Loader Version: </source>
        <translation>Version du bootloader : </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantorq Education. All rights reserved.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantorq Education. Tous droits réservés.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>cnoteswindow</name>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>B</source>
        <translation>G</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>U</source>
        <translation>S</translation>
    </message>
</context>
</TS>
