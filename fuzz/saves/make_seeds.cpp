// Writes the seeds of fuzz_saved_game into <folder>/fuzz_saved_game/: a
// saved game with every section the game writes, one with script globals of
// each kind, and a few a player might have edited by hand.
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    // Without a folder argument nothing is written and the exit status is 1.
    if (argc < 2)
        return 1;
    const std::filesystem::path out = std::filesystem::path(argv[1]) / "fuzz_saved_game";
    std::filesystem::create_directories(out);
    // Every seed begins with this declaration and version element.
    const std::string header =
        "<?xml version=\"1.0\" ?>\n<GameVersion major=\"1\" minor=\"0\" />\n";
    // Seeds in order: the first has every section the features restore. The second has script
    // globals of each kind: a Boolean of 2, a Number at full double precision and a String holding
    // escaped markup. The third has a warp name that climbs out of its folder with "..". The
    // fourth has an Object nested inside an Object next to an empty Page, and a Number beyond the
    // range of a double.
    const std::string saves[] = {
        header +
            "<Inventory><Page><Slot><Object id=\"A_Pain\" /></Slot><Slot /></Page></Inventory>\n"
            "<DocumentsBrowser><Page><Slot><Document id=\"D_Lettre\" /></Slot></Page>"
            "</DocumentsBrowser>\n<Dialog><Played id=\"Zz\" /><Played id=\"Ab\" /></Dialog>\n"
            "<Diary><Page id=\"D_Arrivee\" /><Page id=\"D_Phare\" /></Diary>\n"
            "<Recipies><Page id=\"R_Huile\" /><Page id=\"EmptyRight\" /></Recipies>\n"
            "<Cooking><Cooking name=\"marmite\"><Ingredient name=\"A_Fiole_huile\" />"
            "</Cooking><Cooking name=\"jar\" /></Cooking>\n"
            "<WarpName name=\"3D/cs/Warp_0021.wp\" />\n<Orientation x=\"12.5\" y=\"-3\" />\n"
            "<Music path=\"\" />\n<HealthValue value=\"1.000000\" />\n"
            "<PlayedTime value=\"60.000000\" />\n<PuzzleDisjoncteur State=\"0\" />\n"
            "<Boolean name=\"introSeen\" value=\"1\" />\n",
        header +
            "<Boolean name=\"doorOpen\" value=\"2\" />\n<Number name=\"third\" "
            "value=\"0.33333333333333331\" />\n<String name=\"note\" value=\"&lt;a &amp; "
            "b&gt;\" />\n<Orientation x=\"400\" y=\"-30.5\" />\n<HealthValue value=\"0.25\" />\n"
            "<PuzzleDisjoncteur State=\"37\" />\n<Music path=\"Sounds/Musiques/M_Theme_bc.ogg\" "
            "/>\n",
        header + "<WarpName name=\"3D/../../etc/passwd\" />\n",
        header + "<Inventory><Page><Slot><Object id=\"A_Pain\"><Object id=\"x\" /></Object>"
                 "</Slot></Page><Page /></Inventory>\n<Number name=\"print\" value=\"1e400\" />\n",
    };
    int n = 0;
    for (const std::string& text : saves)
        std::ofstream(out / ("save" + std::to_string(n++) + ".xml"), std::ios::binary) << text;
    return 0;
}
