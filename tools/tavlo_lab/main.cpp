// tavlo-lab: the command-line laboratory. Each subcommand prints one JSON object on standard
// output; a bad command line gives a one-line error on standard error and exit code 2.
#include <functional>
#include <iostream>
#include <map>

#include "tools/tavlo_lab/capture_command.h"
#include "tools/tavlo_lab/drift_command.h"
#include "tools/tavlo_lab/duel_command.h"
#include "tools/tavlo_lab/engine_commands.h"
#include "tools/tavlo_lab/lab_args.h"
#include "tools/tavlo_lab/lab_usage.h"
#include "tools/tavlo_lab/learn_command.h"
#include "tools/tavlo_lab/pictures_command.h"
#include "tools/tavlo_lab/play_command.h"
#include "tools/tavlo_lab/read_command.h"
#include "tools/tavlo_lab/render_command.h"
#include "tools/tavlo_lab/scales_command.h"
#include "tools/tavlo_lab/screen_commands.h"
#include "tools/tavlo_lab/web_command.h"

namespace {

const char kUsage[] =
    "usage: tavlo-lab COMMAND ...\n"
    "  scan [--aceshigh] CARD...\n"
    "  evaluate [--aceshigh] [--seed N] CARD...\n"
    "  search --hand \"CARDS\" [--upcard C] [--last-taken C] [--help-list \"CARDS\"]\n"
    "         [--knock-limit N] [--record STR31] [--origin X,Y] [--seed N] [--playfor-gin]\n"
    "         [--underknock] [--aceshigh] [--blockopponent] [--discarded-by-opponent \"CARDS\"]\n"
    "         [--taken-by-opponent \"CARDS\"] [--discarded-by-me \"CARDS\"]\n"
    "  glyphs IMAGE.png [--rect L,T,R,B] --text RRGGBB --background RRGGBB\n"
    "  find IMAGE.png TEMPLATE.png [--rect L,T,R,B] [--tolerance N] [--allowance P]\n"
    "  read SCREENSHOT.png [MORE.png ...] [--page L,T,R,B] [--scale S] [--look DIR]\n"
    "  drift [--deals N] [--seed S] [--keep DIR] [--look classic|second] [--corpus DIR,...]\n"
    "         [--threads N]\n"
    "  scales [--deals N] [--seed S] [--keep DIR] [--look classic|second] [--corpus DIR,...]\n"
    "         [--threads N]\n"
    "         --look: the table's artwork the deals are drawn in; classic when absent.\n"
    "  duel [--games N] [--seed S] [--engine "
    "standard|strong|baseline|gin-chaser|challenge-winner]\n"
    "       [--opponent baseline|standard|strong|gin-chaser|challenge-winner]\n"
    "       [--knock-limit 10|upcard]\n"
    "       [--threads N] [--budget-ms N] [--options KEY,...] [--progress]\n"
    "       The player under test (--engine, standard when absent) against --opponent\n"
    "       (baseline when absent). Each seed's deal is played twice with the seats swapped, so\n"
    "       N is even (100 when absent); the win rate's 95 % interval is taken over the pairs.\n"
    "       --threads: pairs played side by side; the figures for a seed stay the same.\n"
    "       --budget-ms: the strong engine's thinking time a move; 0 (the default) bounds it by\n"
    "       its samples alone. Any other value measures the product's timed play, and then the\n"
    "       figures are no longer reproducible from the seed.\n"
    "       --options: game options both engines play under, by their settings keys (aceshigh,\n"
    "       playfor_gin, underknock, blockopponent); the table's rules stay its own.\n"
    "  render [--screen table] [--layout site|tall] [--seed N] [--hand \"CARDS\"]\n"
    "         [--pile C|empty] [--knock-limit N] [--pass] [--knock] [--strip] [--new-deal]\n"
    "         [--dark-red] [--no-stock] [--opponent-cards N]\n"
    "         [--questions missing,joining,time,ticks] --out FILE.png\n"
    "  render --screen result [--layout L] [--seed N] [--headline TEXT] [--verdict TEXT]\n"
    "         [--points N] [--scores YOURS,THEIRS] [--gin] [--lit] --out FILE.png\n"
    "  render --screen game-over [--layout L] [--seed N] [--lost] [--scores Y,T] [--lit] ...\n"
    "  render --screen invitation [--layout L] [--lit] --out FILE.png\n"
    "  render --screen lobby [--layout L] [--style 0|1|2] [--left-third] --out FILE.png\n"
    "  render --screen site [--dialog none|continue|continue-game|back-to-game] [--lit] ...\n"
    "         Every screen takes --seed N, --browser (the page inside a browser window) and\n"
    "         --scale S (a display at S, 1 to 2: the page enlarged as the browser shows it).\n"
    "         The table, result, game-over and invitation take --look classic|second: the\n"
    "         second is the same table in other artwork, as a site's redesign draws it.\n"
    "  capture [--out DIR | --look DIR [--name NAME]]\n"
    "  capture --screenshot FILE.png --origin X,Y [--screen NAME] [--pictures N,...]\n"
    "          [--hand \"CARDS\"] [--pile C] [--knock-limit N] [--fresh] [--scale S]\n"
    "          [--out DIR | --look DIR [--name NAME]]\n"
    "          NAME: table, questions, result, game-over, invitation, lobby, site. A screenshot\n"
    "          at another display scaling (--scale, or told by the pictures) makes its own set.\n"
    "          --look DIR writes a look's folder, which tavlo.exe loads from its looks folder.\n"
    "  learn --screenshots DIR --look DIR [--names FILE] [--scale S] [--origin X,Y] [--fresh]\n"
    "        [--name NAME]\n"
    "          A look learned from screenshots nobody labelled, in any order: the distinct\n"
    "          shapes of their cards and knock limits go to DIR/sheet.png and DIR/sheet.txt,\n"
    "          each with the name a known look reads it as; the names file answers the sheet\n"
    "          (\"ID NAME\" for a shape, \"FILE STATE\" for a screen), and with it the look is\n"
    "          built, read back and written. A shape or screen it leaves out takes its proposal.\n"
    "          The page is found by the site frame's house button, or by --origin, the card\n"
    "          table's emblem centre on every screenshot (at --scale, 100 % when absent).\n"
    "  play --games N [--seed S] [--layout site|tall] [--scale S] [--speed 1..10]\n"
    "       [--engine standard|strong] [--faults] [--frames DIR]\n"
    "  pictures [--out DIR] [--panel FILE.png] [--icons DIR]\n"
    "  web --out DIR [--deals N] [--seed S] [--teaching] [--table [render's table options]\n"
    "      [--name NAME]] [--scales 100,125,150,175,200] [--canvas dpr,enlarged]\n"
    "      [--ranks sans|serif] [--four-colour]\n"
    "      The card table in the web look, drawn by Chromium (headless) at each scale and canvas\n"
    "      mode: N deals of the corpus from seed S, the six teaching tables, one given table.\n"
    "      Writes the PNG files and DIR/index.json; canvas dpr when absent.\n"
    "Cards are a rank letter then a suit letter: TH, AS, 7C. Rectangles are inclusive.\n";

using Command = std::function<std::string(const std::vector<std::string>&)>;

}  // namespace

int main(int argc, char** argv) {
  const std::map<std::string, Command> commands = {
      {"scan", ScanCommand},     {"evaluate", EvaluateCommand}, {"search", SearchCommand},
      {"glyphs", GlyphsCommand}, {"find", FindCommand},         {"read", ReadCommand},
      {"render", RenderCommand}, {"capture", CaptureCommand},   {"learn", LearnCommand},
      {"duel", DuelCommand},     {"pictures", PicturesCommand}, {"play", PlayCommand},
      {"drift", DriftCommand},   {"scales", ScalesCommand},     {"web", WebCommand}};
  const std::string name = argc > 1 ? argv[1] : "";
  if (name == "--help" || name == "-h" || name == "help") {
    std::cout << kUsage;
    return 0;
  }
  const auto command = commands.find(name);
  if (command == commands.end()) {
    std::cerr << "tavlo-lab: " << (name.empty() ? "no command" : "unknown command " + name)
              << " (tavlo-lab --help lists them)\n";
    return 2;
  }
  const std::vector<std::string> words(argv + 2, argv + argc);
  if (AsksForHelp(words)) {
    std::cout << CommandUsage(kUsage, name);
    return 0;
  }
  try {
    std::cout << command->second(words) << "\n";
  } catch (const UsageError& error) {
    std::cerr << "tavlo-lab " << name << ": " << error.what() << "\n";
    return 2;
  }
  return 0;
}
