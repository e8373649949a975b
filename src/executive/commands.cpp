// The command table, by first letter and within a letter in search order.
// Only the commands built so far are listed; any other code is unknown to
// the dispatcher. Adding a command is one line: uncomment its entry.
#include "executive/commands.h"

#include <vector>

// An entry declares its routine where it names it, so a new command needs no
// header of its own here.
#define CMD(name) \
  Command { #name, [](int32_t& op) { void name(int32_t&); name(op); } }

// At namespace scope, not in an unnamed namespace: a routine declared inside
// the entry must name the command's own (external) function.
static const std::vector<Command> kTable = {
    // CMD(AUDFIL),  // AUDIT FILES
    // CMD(AMLATT),  // AMALGAMATE ATTRIBUTE DATA FOR AREAS FILE
    // CMD(ARITH),   // ARITHMETIC ON ATTRIBUTES
    // CMD(BLDZON),  // BUILD ZONES FROM SEGMENTS
    // CMD(BLDLST),
    // CMD(CHGCOL),  // CHANGE COLOURS
    CMD(CLRDSP),  // CLEAR VIEWPORTS
    // CMD(CATDEF),  // DEFINE SITE CATCHMENTS
    // CMD(CATPOL),  // INTERSECT CATCHMENTS & BASE POLYGONS
    // CMD(DEFATT),  // DEFINE ATTRIBUTE PROCESSING
    // CMD(DEFQNT),  // DEFINE QUANTISATION
    // CMD(DEFPAL),  // DEFINE PALLETTE
    // CMD(DSPDSC),  // DISPLAY DESCRIPTIONS
    // CMD(DIGOBJ),  // DIGITISE OBJECT
    // CMD(DSPGRD),  // DISPLAY GRIDS
    // CMD(DSPLEG),  // DISPLAY ZONE LEGEND
    // CMD(DSPSLG),  // LINES OR SITES LEGEND
    // CMD(DSPGLG),  // DISPLAY GIS LEGEND
    // CMD(DSPMAP),  // DISPLAY MAP
    // CMD(DSPDIA),  // DIAGRAM DISPLAY
    // CMD(DSPPAL),  // DISPLAY PALETTE
    // CMD(DEFLEG),  // DEFINE LEGEND
    // CMD(DEFSLG),  // DEFINE SITE LEGEND
    // CMD(DELFIL),  // DELETE FILES
    // CMD(DEBUG),
    CMD(ENTATT),  // ENTER ATTRIBUTES
    // CMD(ENTATL),  // ENTER ATLAS ATTRIBUTE DATA
    // CMD(ENTLAM),  // ENTER LAMM FILE
    // CMD(ENT123),  // ENTER LOTUS WK1 FILE
    CMD(ENTGEO),  // ENTER GEOGRAPHIC DATA
    // CMD(ENTNAM),  // ENTER NAMES FILE
    // CMD(ENTCMB),  // ENTER OR OUTPUT AREAS FILE
    CMD(ENTMRK),  // ENTER MARKERS
    CMD(ENTDEV),  // ENTER DEVICES
    CMD(ENTCNM),  // ENTER COLOUR NAMES
    // CMD(ENTCOM),  // ENTER COMMA DELIMITTED ATTRIBUTE DATA
    // CMD(ENTUSA),  // ENTER USA CENSUS STF FILES
    // CMD(ENTSAT),  // ENTER SIMPLE ATTRIBUTES FILE
    // CMD(ENTTXT),  // ENTER TEXT ATTRIBUTES FILE
    // CMD(EDTNAM),  // EDIT ITEM NAMES LIST
    CMD(ENDMAP),
    // CMD(FRMCOM),  // FORM COMPOSITE ATTRIBUTES
    // CMD(GETATT),  // GET NEXT ATTRIBUTE
    // CMD(GETNUM),  // GET ITEM NUMBERS
    // CMD(GENNAM),  // GENERATE NAMES FILE
    // CMD(GENATT),  // GENERATE ATTRIBUTE TEMPLATE
    // CMD(GENRAS),  // GENERATE DEMO RASTER
    // CMD(GIVOVL),  // OVERLAY PARAMETERS
    // CMD(INTFIL),  // INTERROGATE FILE
    // CMD(INTCAT),  // INTERROGATE CATCHMENT FILE
    // CMD(KIMBAR),  // Kimbarol OR Tarvo
    // CMD(LOCATE),  // LOCATION / ALLOCATION
    CMD(NAMFIL),  // ACCEPT FILE NAME
    // CMD(NEWGEO),  // FORM NEW GEOGRAPHIC FILE
    CMD(NEWMAP),  // PARAMETERS FOR NEW MAP
    // CMD(PRPQNT),  // PREPARE FOR QUANTISATION
    // CMD(PRPDIA),  // PREPARE DIAGRAMS
    // CMD(PRJGEO),  // APPLY PROJECTIONS
    // CMD(PNTPOL),  // INTERSECT POINTS & SIMPLE POLYGONS
    // CMD(POLPOL),  // INTERSECT POLYGONS & SIMPLE POLYGONS
    // CMD(QNTATT),  // QUANTISE
    CMD(RUNGKS),  // GRAPHICS INITIALISATION
    // CMD(RPTMAP),  // PRODUCE REPORT
    // CMD(REGDSP),  // REGENERATE DISPLAY
    // CMD(SETLAY),  // MAP LAYOUT
    CMD(SETNAM),  // SET FILE NAMES
    // CMD(SPCLST),  // SPECIFY ITEMS
    // CMD(SRTATT),  // SORT ATTRIBUTES
    // CMD(SHWSTA),  // STATISTICS
    // CMD(SHWDEV),  // DISPLAY DEVICE CHARACTERISTICS
    // CMD(SETUSR),  // USER INTERFACE
    // CMD(SAVMAP),  // SAVE OR RESTORE MAP DATA
    // CMD(SEGPOL),  // INTERSECT SEGMENTS & SIMPLE POLYGONS
    // CMD(TUTOR),   // TUTORIAL
    // CMD(TERDEF),  // TERRITORY ASSIGNMENT
    CMD(VIEW),    // SET VIEWPORT
    // CMD(WNDATT),  // WINDOW ATTRIBUTES
    // CMD(WINDOW),  // DEFINE WINDOW
    // CMD(WINDTA),  // CALL WINDOWS FUNCTION
    // CMD(WK1OUT),  // EXPORT WK1 FILE
};

std::span<const Command> commandTable() { return kTable; }
