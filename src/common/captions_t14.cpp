// The T14 form's window title and captions in English, French and Spanish. It
// has no tooltip rows; the one tooltip of the form is Label27's, from its design.
#include "common/captions.hpp"

namespace vek::common {

// The table is built on the first call, and every later call returns the same static vector. It
// has 21 rows numbered in order. Row 1 has no target and sets the window title, and every other
// row sets the caption of a named T14 control, which must exist and have a caption or
// applyCaptions throws. There is no Re_Sub row, so Label4 is row 14 here. Label33 comes before
// Label12, the reverse of the T13 table. Every row has element -1, with the texts in the order
// English, French, Spanish.
const std::vector<CaptionRow>& captionTableT14() {
    // clang-format off
    static const std::vector<CaptionRow> table = {
        {1, "", -1, Sets::Title, "T14 Terrestrial Typical Transmitting Station (TP)  (RR Appendix 4, Annexes 1A and 1B)", "T14 Station Type d'Émission des Services de Terre (TP)  (RR Appendice 4, annexes 1a et 1b)", "T14 Estación Transmisora Típica Terrenal (TP) (RR Apéndice 4, anexos 1A y 1B"},
        {2, "Label13", -1, Sets::Caption, "Output Filename", "Fichier de sortie", "Nombre fichero"},
        {3, "Label14", -1, Sets::Caption, "Notice number", "N° fiche", "N° ficha"},
        {4, "Label8", -1, Sets::Caption, "Save notice", "Enregistrer fiche", "Grabar ficha"},
        {5, "Label9", -1, Sets::Caption, "End of group", "Fin du groupe", "Fin del grupo"},
        {6, "Label10", -1, Sets::Caption, "Clear screen", "Effacer écran", "Borrar display"},
        {7, "LblRemarks", -1, Sets::Caption, "Remarks", "Commentaires", "Comentarios"},
        {8, "Finish", -1, Sets::Caption, "&Finish", "&Fin", "&Fin"},
        {9, "Label2", -1, Sets::Caption, "Date of notification", "Date de notification", "Fecha de notificación"},
        {10, "Label1", -1, Sets::Caption, "Notifying Administration", "Administration notificatrice", "Administración notificante"},
        {11, "Int_Wdraw", -1, Sets::Caption, "Withdraw", "Retrait", "Retirar"},
        {12, "Label3", -1, Sets::Caption, "Provision", "Disposition", "Disposición"},
        {13, "FirstNtf", -1, Sets::Caption, "First notification", "Première notification", "Primera notificación"},
        {14, "Label4", -1, Sets::Caption, "Administration unique ID", "Identificateur unique de l'Adm.", "Identificador único de Adm."},
        {15, "Label5", -1, Sets::Caption, "Previously recorded Administration unique ID", "Identificateur unique de l'Adm. précédement enregistré", "Identificador único previamente registrado"},
        {16, "Label33", -1, Sets::Caption, "4c  longitude              E/W    latitude                         N/S          and           4d", "4c  longitude              E/W    latitude                         N/S          et           4d", "4c  longitud               E/W    latitud                             N/S           y           4d"},
        {17, "Label12", -1, Sets::Caption, "0-4c  longitude         E/W      latitude                       N/S", "0-4c  longitude         E/W      latitude                       N/S", "0-4c  longitud          E/W      latitud                           N/S"},
        {18, "Label31", -1, Sets::Caption, "4e                                              or", "4e                                              ou", "4e                                              ó"},
        {19, "LblCentreRxArea", -1, Sets::Caption, "Centre of the Circular Rx Area", "Centre de la zone circulaire de Rx", "Centro de la zona circular de Rx"},
        {20, "LblAntennaCnt", -1, Sets::Caption, "Antenna section number", "Séction d'antenne numéro", "Sección de antena número"},
        {21, "Label40", -1, Sets::Caption, "Symbols designating the administrations with which succesfull coordination was completed", "Symboles désignant les administrations dont la coordination a été effectuée avec succès", "Símbolos que designan las Adminstraciones con las cuales se efectuó la coordinación"},
    };
    // clang-format on
    return table;
}

} // namespace vek::common
