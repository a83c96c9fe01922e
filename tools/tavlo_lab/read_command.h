#pragma once

#include <string>
#include <vector>

// tavlo-lab read SCREENSHOT.png [MORE.png ...] [--page L,T,R,B] [--scale S] [--look DIR]: the
// whole table read
// on pictures of the game window, one after the other as the program would see them, a line of JSON
// for each. --page says where the browser's page area lies on them; the site's own pages are told
// by the house button on it. A dialog hides the house, so it is read after a picture that shows it.
// "reliable" is false for a read the program would not act on, and "doubt" says why; its cards and
// knock limit are then what the program kept from the pictures before.
// --scale S reads them as from a display scaled to S (1 to 2), whose browser enlarged the page.
// --look DIR reads them with the look in that folder, as the program does with a look chosen.
std::string ReadCommand(const std::vector<std::string>& words);
