// The T13 form's window title and captions in English, French and Spanish. It
// has no tooltip rows: no control of the form shows a tooltip in any language.
#include "common/captions.hpp"

namespace vek::common {

// The table is built on the first call, and every later call returns the same static vector, so a
// reference a caller keeps stays valid. Rows run from 1 to 25 in order. Row 1 has no target and
// sets the window title. Every other row names a control whose caption applyCaptions sets, so each
// such name must be a T13 control that has a caption, or applyCaptions throws. Every row has
// element -1. The texts are given in the order English, French, Spanish, matching CaptionRow's
// fields. Blanks inside the coordinate label texts are part of the caption and are set as written.
const std::vector<CaptionRow>& captionTableT13() {
    // clang-format off
    static const std::vector<CaptionRow> table = {
        {1, "", -1, Sets::Title, "T13 Terrestrial Receiving Land Station (RX)  (RR Appendix 4, Annexes 1A and 1B)", "T13 Station Terrestre de Réception (RX)  (RR Appendice 4, Annexes 1A et 1B)", "T13 Estación Receptora (RX) Terrenal  (RR Apéndice 4, Anexos 1A y 1B)"},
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
        {14, "Re_Sub", -1, Sets::Caption, "Resubmission", "Présentée à nouveau", "Nueva presentación"},
        {15, "Label4", -1, Sets::Caption, "Administration unique ID", "Identificateur unique de l'Adm.", "Identificador único de Adm."},
        {16, "Label5", -1, Sets::Caption, "Previously recorded Administration unique ID", "Identificateur unique de l'Adm. précédement enregistré", "Identificador único previamente registrado"},
        {17, "Label12", -1, Sets::Caption, "0-4c  longitude          E/W               latitude                          N/S", "0-4c  longitude          E/W               latitude                          N/S", "0-4c  longitud             E/W               latitud                            N/S"},
        {18, "Label33", -1, Sets::Caption, "5c  longitude              E/W    latitude                         N/S", "5c  longitude              E/W    latitude                         N/S", "5c  longitud               E/W    latitud                          N/S"},
        {19, "Label40", -1, Sets::Caption, "Symbols designating the administrations with which succesfull coordination was completed", "Symboles désignant les administrations dont la coordination a été effectuée avec succès", "Símbolos que designan las Adminstraciones con las cuales se efectuó la coordinación"},
        {20, "Label67", -1, Sets::Caption, "4e Geographical Area(s) or Standard Area(s) in which the mobile transmitting station is operating", "4e Zone(s) Géographique(s) ou normalisées où fonctionne la station mobile Tx", "4e Zona(s) Geográfica(s) normalizada(s) donde funciona la estación móvil"},
        {21, "Label7", -1, Sets::Caption, "4c  longitude               E/W    latitude                        N/S                         and                      4d Nominal Radius", "4c  longitude               E/W    latitude                        N/S                          et                      4d Rayon Nominal", "4c  longitud                E/W      latitud                          N/S                             y                       4d Radio Nominal"},
        {22, "CircRxArea", -1, Sets::Caption, "Circular receiving area", "Zone circulaire de réception", "Zona circular de recepción"},
        {23, "Tcircle", -1, Sets::Caption, "Circle", "Cercle", "Circulo"},
        {24, "LblAntennaCnt", -1, Sets::Caption, "Antenna section number", "Séction d'antenne numéro", "Sección de antena número"},
        {25, "zone", -1, Sets::Caption, "Zone", "Zone", "Zona"},
    };
    // clang-format on
    return table;
}

} // namespace vek::common
