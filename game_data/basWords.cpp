/*
 * Holds a constant bank of themes and words, and copies parts of it into shared arrays.
 * BankThemeName and BankWord are the checked way in: they turn a one-based theme and a zero-based
 * slot into decoded text, and ThemesLoad and WordsLoad fill ThemeName and ThemeWord through them.
 * LimitsLoad works from the constants alone, so it can run before or after the others. WordsLoad
 * needs ThemeIndex set first, and has to run again when that number changes, because ThemeWord is
 * a copy. ThemesLoad also writes the settings file from memory.
 */
#include "game_data/basWords.h"

#include <cmath>

namespace basWords {

namespace {

// One row of the bank. Both members point at string literals, so the whole table is a compile-time
// constant and nothing has to be built or freed at run time.
struct BankTheme {
    const char* name;
    // A list longer than WordsPerTheme does not compile, but a shorter one does: the missing slots
    // become null pointers, which QString::fromUtf8 turns into empty strings. Nothing here checks
    // length either; each word has to fit the 42 cells of MaxPhraseLength, and the longest,
    // "ALICIA EN EL PAIS DE LAS MARAVILLAS", takes 35.
    const char* words[WordsPerTheme];
};

// The bank in theme order (theme 1 first), each theme's words in slot order.
// Texts are UTF-8.
//
// Theme 4 slots 12 and 15 are stored without their accents ("SUPERSONICOS",
// "PAJARO"): every word must be playable and winnable, and the player phrase
// check, the on-screen keyboard (no key for Á or Ó) and the whole-phrase
// answer check all accept only A to Z, Ñ, 0 to 9 and the blank. With the
// accents those two words could never be completed nor typed as an answer.
constexpr BankTheme Bank[Themes] = {
    {"COMIDA MEXICANA",  // 1
     {"CHALUPAS",         "CHILES EN NOGADA",
      "HUEVOS MOTULEÑOS", "COCHINITA PIBIL",
      "CALDO DE CAMARON", "CHILPACHOLE",
      "SOPA DE HONGOS",   "SOPA DE FLOR DE CALABAZA",
      "CALDO TLALPEÑO",   "CHONGOS ZAMORANOS",
      "CORUNDAS",         "CEVICHE",
      "POZOLE VERDE",     "BARBACOA",
      "TORTAS AHOGADAS",  "BIRRIA",
      "MENUDO",           "TACOS",
      "POZOLE ROJO",      "QUESADILLAS"}},
    {"ESTADO MEXICANO",  // 2
     {"DISTRITO FEDERAL", "BAJA CALIFORNIA", "CAMPECHE",  "CHIHUAHUA",    "COLIMA",
      "GUANAJUATO",       "GUERRERO",        "JALISCO",   "MORELOS",      "NAYARIT",
      "OAXACA",           "PUEBLA",          "QUERETARO", "SINALOA",      "SONORA",
      "TABASCO",          "TAMAULIPAS",      "YUCATAN",   "QUINTANA ROO", "ZACATECAS"}},
    {"ESCUELA U OBJETO DE S/CLASES",  // 3
     {"AULA",           "MAESTRO",   "BUTACA",   "PINTARRON",  "ALUMNO",   "MARCADOR",       "LIBRO",
      "UTILES",         "MOCHILA",   "BORRADOR", "ASIGNATURA", "DIRECTOR", "SUBDIRECTOR",    "PATIO",
      "ADMINISTRACION", "DIRECCION", "BAÑO",     "AUDITORIO",  "CANCHA",   "CESTO DE BASURA"}},
    {"CARICATURA VIEJA",  // 4
     {"LA PANTERA ROSA",
      "THUNDERCATS",
      "LOS PICAPIEDRA",
      "DON GATO Y SU PANDILLA",
      "TOM Y JERRY",
      "LOONEY TUNES",
      "CANDY CANDY",
      "LOS PITUFOS",
      "POPEYE",
      "PINKY Y CEREBRO",
      "HEIDI",
      "SCOOBY DOO",
      "LOS SUPERSONICOS",
      "ANIMANIACS",
      "ALVIN Y LAS ARDILLAS",
      "EL PAJARO LOCO",
      "GARFIELD Y SUS AMIGOS",
      "RUGRATS",
      "HEMAN",
      "TORTUGAS NINJAS"}},
    {"PERSONAJE DE NINTENDO",  // 5
     {"YOSHI",       "MARIO BROS", "LINK",        "LUIGI BROS",     "BOO",
      "PIKACHU",     "PEACH",      "DONKEY KONG", "BOWSER",         "KIRBY",
      "ZELDA",       "DAISY",      "WALUIGI",     "DIDDY KONG",     "SAMUS ARAN",
      "FOX MCCLOUD", "WARIO",      "NESS",        "CAPITAN FALCON", "BANJO"}},
    {"CUENTO O FÁBULA",  // 6
     {"ALADINO",
      "PETER PAN",
      "BAMBI",
      "BLANCANIEVES",
      "CAPERUCITA ROJA",
      "EL GATO CON BOTAS",
      "EL LOBO Y LOS 7 CABRITOS",
      "EL NIÑO Y EL LOBO",
      "LA BELLA DURMIENTE",
      "LA CENICIENTA",
      "LA CIGARRA Y LA HORMIGA",
      "LOS 3 CERDITOS",
      "PINOCHO",
      "PULGARCITO",
      "LA SIRENITA",
      "LA BELLA Y LA BESTIA",
      "EL FLAUTISTA DE HAMELIN",
      "LA TORTUGA Y LA LIEBRE",
      "LA GALLINA DE LOS HUEVOS DE ORO",
      "ALICIA EN EL PAIS DE LAS MARAVILLAS"}},
    {"INVENTO IMPORTANTE",  // 7
     {"LA RUEDA",
      "LA REGLA Y LA BALANZA",
      "LA PLUMA Y LA TINTA",
      "LA LAMPARA Y LA BOMBILLA",
      "EL RELOJ Y LA BRUJULA",
      "LA PALANCA Y LA POLEA",
      "LA IMPRENTA Y EL TEXTIL",
      "EL LENTE Y EL TELESCOPIO",
      "LA CALCULADORA Y EL ABANICO",
      "LA MAQUINA DE VAPOR",
      "LA BATERIA Y EL CIRCUITO",
      "LA FOTOGRAFIA  Y  EL CINE",
      "LOS APARATOS MEDICOS",
      "EL TELEFONO Y LA RADIO",
      "LA GRABACION Y LA TELEVISION",
      "EL MOTOR DE COMBUSTION INTERNA",
      "EL CHIP DE SILICIO",
      "EL BARCO Y EL AVION",
      "EL PLASTICO Y EL PAPEL",
      "LA COMPUTADORA Y EL INTERNET"}},
    {"MEDIO DE TRANSPORTE",  // 8
     {"AVION",       "AVIONETA",        "COHETE",    "HELICOPTERO", "PLANEADOR",
      "TREN",        "METRO",           "MONORRIEL", "TRANVIA",     "FUNICULAR",
      "AUTOBUS",     "AUTOMOVIL",       "BICICLETA", "CAMION",      "ESCALERA ELECTRICA",
      "MOTOCICLETA", "SILLA DE RUEDAS", "TROLEBUS",  "BARCO",       "SUBMARINO"}},
    {"ROPA O ACCESORIO",  // 9
     {"CAMISA",    "PLAYERA", "BLUSA",  "PANTALON",   "PANS",     "FALDA",         "VESTIDO",
      "SHORT",     "SUETER",  "ABRIGO", "CALCETINES", "CINTURON", "BRASIER",       "ZAPATOS",
      "SANDALIAS", "GORRA",   "BOXER",  "BUFANDA",    "GUANTES",  "SACO Y CHALECO"}},
    {"LUGAR O EDIFICIO",  // 10
     {"ESCUELA",    "HOSPITAL", "ESTACION DE POLICIA", "FARMACIA",   "MERCADO", "ESTACION DE BOMBEROS",
      "BANCO",      "PARQUE",   "ZOOLOGICO",           "GASOLINERA", "IGLESIA", "PANADERIA",
      "CARNICERIA", "CINE",     "RESTAURANTE",         "CEMENTERIO", "CARCEL",  "OFICINA POSTAL",
      "CATEDRAL",   "BAR"}},
    {"PAÍS DEL MUNDO",  // 11
     {"ESTADOS UNIDOS", "MEXICO",     "COLOMBIA",  "ARGENTINA", "BRASIL",    "DINAMARCA",    "FRANCIA",
      "ITALIA",         "INGLATERRA", "AUSTRIA",   "RUSIA",     "JAPON",     "CHINA",        "INDIA",
      "ISRAEL",         "EGIPTO",     "MARRUECOS", "NIGERIA",   "AUSTRALIA", "NUEVA ZELANDA"}},
    {"ANIMAL O INSECTO",  // 12
     {"GALLINA", "VACA",     "PUERCO",    "ARAÑA",   "PERRO",      "GATO",  "RATON",
      "LAGARTO", "LIBELULA", "SERPIENTE", "MONO",    "ESCARABAJO", "LEON",  "TIGRE",
      "JIRAFA",  "LOMBRIZ",  "ELEFANTE",  "HORMIGA", "OSO",        "CIERVO"}},
    {"PLANTA O FLOR",  // 13
     {"ALAMO",   "ROBLE",   "CEDRO",  "ENCINA", "FRESNO", "PINO",   "ABETO",  "PALMERA", "ROSA",   "TULIPAN",
      "GIRASOL", "NARANJO", "CEREZO", "ALGA",   "CACTUS", "CIPRES", "CLAVEL", "HELECHO", "HIEDRA", "SAUCE"}},
    {"FRUTA O VERDURA",  // 14
     {"FRESA",    "KIWI",    "MANGO",    "MANZANA", "MELON",    "NARANJA",  "PLATANO",
      "SANDIA",   "TORONJA", "UVAS",     "BROCOLI", "CALABAZA", "CHAYOTE",  "CHICHAROS",
      "COLIFLOR", "LECHUGA", "JITOMATE", "PAPA",    "PEPINO",   "ZANAHORIA"}},
    {"MARCA CONOCIDA",  // 15
     {"COCA COLA", "MICROSOFT", "IMB",         "GOOGLE",   "NOKIA",   "APPLE", "INTEL",
      "MCDONALDS", "DISNEY",    "SONY",        "NINTENDO", "DELL",    "BIMBO", "GENERAL ELECTRICS",
      "KELLOGGS",  "NIKE",      "DIVERSIFIED", "HP",       "SAMSUNG", "PEPSI"}},
    {"ELEMENTOS O PARTE DE UNA CASA",  // 16
     {"CIMIENTO",      "PARED",          "TECHO",        "PISO",   "PUERTA",  "RECAMARA", "LAVADERO",
      "SALA DE ESTAR", "COMEDOR",        "BAÑO",         "COCINA", "JARDIN",  "AZOTEA",   "SOTANO",
      "PATIO",         "ESTUFA Y HORNO", "REFRIGERADOR", "LAVABO", "MUEBLES", "SERVICIOS"}},
    {"INSTRUMENTO MUSICAL",  // 17
     {"ACORDEON",
      "GUITARRA ACUSTICA",
      "GUITARRA ELECTRICA",
      "BANJO",
      "BAJO",
      "VIOLONCHELO",
      "ARPA",
      "TECLADO",
      "PIANO",
      "TROMPETA",
      "CLARINETE",
      "TAMBOR",
      "BATERIA",
      "FLAUTA",
      "ARMONICA",
      "MANDOLINA",
      "TROMBON",
      "VIOLIN",
      "SAXOFON",
      "XILOFONO"}},
    {"GÉNERO MUSICAL",  // 18
     {"BLUES",
      "MUSICA CLASICA",
      "MUSICA COUNTRY",
      "MUSICA ELECTRONICA",
      "FUNK",
      "JAZZ",
      "PUNK",
      "RAP",
      "REGGAETON",
      "ROCK",
      "POP",
      "BANDA SONORA",
      "DANZA",
      "SAMBA",
      "GRUNGE",
      "MUSICA FOLK",
      "GOSPEL",
      "MUSICA LATINA",
      "HEAVY METAL",
      "OPERA"}},
    {"PARTES DEL CUERPO",  // 19
     {"CABEZA Y CABELLO",
      "OJOS Y CEJAS",
      "NARIZ",
      "MEJILLAS",
      "BOCA Y LABIOS",
      "DIENTES Y LENGUA",
      "BARBILLA",
      "OREJAS",
      "CUELLO",
      "HOMBROS",
      "BRAZOS",
      "CODOS Y RODILLAS",
      "MUÑECAS Y TOBILLOS",
      "MANOS Y DEDOS",
      "PECHO",
      "ESPALDA Y LUMBAR",
      "ABDOMEN Y OMBLIGO",
      "CINTURA Y CADERA",
      "PIES Y DEDOS",
      "PIERNAS"}},
    {"PROFESION",  // 20
     {"MATEMATICAS",    "MECATRONICA", "MERCADOTECNIA", "FISICA",           "QUIMICA",
      "COMPUTACION",    "TURISMO",     "GASTRONOMIA",   "VETERINARIA",      "ARQUITECTURA",
      "DISEÑO GRAFICO", "INGENIERIA",  "CONTABILIDAD",  "DERECHO",          "PSICOLOGIA",
      "ECONOMIA",       "MEDICINA",    "PERIODISMO",    "LENGUAS MODERNAS", "ENSEÑANZA"}},
    {"MATEMÁTICAS",  // 21
     {"PROBABILIDAD",
      "ANGULOS",
      "AREA",
      "BASE Y ALTURA",
      "MEDIA Y MODA",
      "MEDIANA",
      "SENO Y COSENO",
      "TANGENTE",
      "PERIMETRO",
      "RAIZ Y POTENCIA",
      "RADIO Y DIAMETRO",
      "ALGEBRA Y ARITMETICA",
      "HIPOTENUSA",
      "NUMEROS Y FRACCIONES",
      "COORDENADAS",
      "ECUACIONES",
      "SUMA Y RESTA",
      "ABSCISA Y ORDENADA",
      "MULTIPLICACION",
      "DIVISION"}},
};

}  // namespace

// Theme numbers start at 1 while Bank starts at 0, so theme 1 reads Bank[0] and theme 21 reads
// Bank[20]. The hidden theme 0 has no row and gives a null string, as does any number past the
// end.
QString BankThemeName(int theme) {
    if (theme < 1 || theme > Themes) return QString();
    // Decoding as UTF-8 keeps an accented letter one character: the Á of "CUENTO O FÁBULA" is two
    // bytes in the table and a single QChar in the result.
    return QString::fromUtf8(Bank[theme - 1].name);
}

// The two numbers count differently, the theme from 1 and the slot from 0. BankWord(5, 0) reads
// Bank[4].words[0], "YOSHI", and BankWord(5, 19) the last one, "BANJO"; BankWord(5, 20) returns a
// null string.
QString BankWord(int theme, int slot) {
    if (theme < 1 || theme > Themes || slot < 0 || slot >= WordsPerTheme) return QString();
    // Ñ must come out as one character, since PhraseAllowed tests single characters and the board
    // gives each one a cell: "HUEVOS MOTULEÑOS" is 17 bytes here but 16 characters.
    return QString::fromUtf8(Bank[theme - 1].words[slot]);
}

// Both ranges are set to twice the real counts, and ThemeCount is then derived back from
// ThemeRange, so ThemeRange has to be assigned first: 2 * 21 gives 42, and 42 / 2.0 gives 21.
// While ThemeRange is still empty, toNumber reads 0 and the count would come out as 0.
void LimitsLoad() {
    WordRange = Variant(2 * WordsPerTheme);
    ThemeRange = Variant(2 * Themes);
    // Halved as a floating-point number and rounded half to even, as the
    // draws expect of the theme count.
    ThemeCount = int16_t(std::nearbyint(ThemeRange.toNumber() / 2.0));
}

void ThemesLoad() {
    // ThemeName has a fixed 22 places, just enough for indexes 0 to 21, so raising Themes means
    // enlarging that array too. Entry 0 is not written here.
    for (int t = 1; t <= Themes; ++t) ThemeName[t] = BankThemeName(t);
    // The save takes the settings from memory, so they have to be read in before this call;
    // otherwise the start values would replace what the user had stored, with ThemeIndex going out
    // as 0. If the write fails, ThemeName is already filled and stays usable.
    basVariables::ConfSave();
}

// Changes only ThemeWord. WordIndex keeps the slot of the last draw, which after a reload points
// at a word of the new theme.
void WordsLoad() {
    // Any other number (the hidden theme 0 included) loads nothing, so the
    // words of the theme loaded before stay.
    if (ThemeIndex < 1 || ThemeIndex > Themes) return;
    // ThemeIndex 4 copies the words of Bank[3], so ThemeWord[12] becomes "LOS SUPERSONICOS". Slot
    // numbers match one to one, and the fixed 20 places of ThemeWord must grow together with
    // WordsPerTheme.
    for (int k = 0; k < WordsPerTheme; ++k) ThemeWord[k] = BankWord(ThemeIndex, k);
}

}  // namespace basWords
