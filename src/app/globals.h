// The global objects: each is created once by the start-up, in the order listed here
// (loader before the display opens, every other after it), and lives until the process ends.
#pragma once

#include <memory>
#include <string>

class TLoader;
class TStartScreen;
class TSavesManager;
class TMainMenu;
class TBgManager;
class TPalette;
class TDialogsList;
class TGarden;
class TSaveAsBox;
class TSoundEngine;
class TCursor;
class THelp;
class TCredits;

extern std::shared_ptr<TLoader> loader;
extern std::shared_ptr<TStartScreen> sScreen;
extern std::shared_ptr<TSavesManager> savesMgr;
extern std::shared_ptr<TMainMenu> paletteMenu;
extern std::shared_ptr<TMainMenu> gardenMenu;
extern std::shared_ptr<TBgManager> bgManager;
extern std::shared_ptr<TPalette> palette;
extern std::shared_ptr<TDialogsList> dialogList;
extern std::shared_ptr<TGarden> garden;
extern std::shared_ptr<TSaveAsBox> saveAsBox;
extern std::shared_ptr<TSoundEngine> soundEngine;
extern std::shared_ptr<TCursor> cursor;
extern std::shared_ptr<THelp> help;
extern std::shared_ptr<TCredits> credits;

// The query value of the maker's web page (start choice 4).
extern const std::string portal;
