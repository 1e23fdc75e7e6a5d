/*
 * Runs every interface picture generator in turn, each writing its pictures through the same
 * Output.
 */
#include "generators.h"
#include "interface/families.h"

void GenerateInterface(const Output& out) {
  ui::GenerateButtons(out);
  ui::GeneratePanels(out);
  ui::GeneratePointers(out);
  ui::GenerateLoader(out);
  ui::GenerateStartScreen(out);
  ui::GenerateLogo(out);
  ui::GenerateOptions(out);
  ui::GenerateCredits(out);
}
