/*
 * Defines the program's global objects that the header declares, each an empty shared pointer
 * until something assigns it, and the portal query string.
 */
#include "app/globals.h"

std::shared_ptr<TLoader> loader;
std::shared_ptr<TStartScreen> sScreen;
std::shared_ptr<TSavesManager> savesMgr;
std::shared_ptr<TMainMenu> paletteMenu;
std::shared_ptr<TMainMenu> gardenMenu;
std::shared_ptr<TBgManager> bgManager;
std::shared_ptr<TPalette> palette;
std::shared_ptr<TDialogsList> dialogList;
std::shared_ptr<TGarden> garden;
std::shared_ptr<TSaveAsBox> saveAsBox;
std::shared_ptr<TSoundEngine> soundEngine;
std::shared_ptr<TCursor> cursor;
std::shared_ptr<THelp> help;
std::shared_ptr<TCredits> credits;

const std::string portal = "pelwyn_mac&os=mac";
