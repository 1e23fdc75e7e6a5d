#include "saves/saves_manager.h"

#include <algorithm>
#include <array>
#include <regex>
#include <set>

#include "app/globals.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/system.h"
#include "shell/utils.h"
#include "sound/sound_engine.h"

namespace {

// The grid's clip rectangle: the grid with room for the frames around the thumbnails.
constexpr int kViewLeft = 215;
constexpr int kViewTop = 125;
constexpr int kViewWidth = 594;
constexpr int kViewHeight = 513;
// A thumbnail's frame reaches this far left of and above the thumbnail.
constexpr int kFrameLeft = 12;
constexpr int kFrameAbove = 7;
// The caption's top lies this far below the thumbnail's bottom edge.
constexpr int kCaptionGap = 5;
// Glyphs may reach past their advance and below the caption's top by its line height, the
// shadows one pixel further; anything this far outside the viewport cannot show.
constexpr int kCaptionSlack = 64;

// The advance of each of the current font's 256 characters. Text has no kerning: a text's
// width is the sum of its characters' advances.
using Advances = std::array<int, 256>;
Advances CurrentAdvances() {
  Advances advance{};
  for (int code = 0; code < 256; ++code) advance[code] = TextWidth(std::string(1, static_cast<char>(code)));
  return advance;
}

// Keeps of the title, drawn centred under the thumbnail, the characters that can reach into
// the viewport; drawn from its own left edge, the kept part puts every glyph where the whole
// title would.
void ClipCaption(TSave& save, int thumbWidth, const Advances& advance) {
  const auto advanceOf = [&advance](char c) { return advance[static_cast<unsigned char>(c)]; };
  long long width = 0;
  for (char c : save.title) width += advanceOf(c);
  long long left = save.x + thumbWidth / 2 - width / 2;
  const std::size_t length = save.title.size();
  std::size_t first = 0;
  while (first < length && left + advanceOf(save.title[first]) < kViewLeft - kCaptionSlack) {
    left += advanceOf(save.title[first++]);
  }
  std::size_t end = first;
  for (long long pen = left; end < length && pen < kViewLeft + kViewWidth + kCaptionSlack; ++end) {
    pen += advanceOf(save.title[end]);
  }
  save.caption = save.title.substr(first, end - first);
  save.captionLeft = static_cast<int>(left - save.x);
}

// Where a name of the data folder lists: the gardens save<n>.sav by their number n (save2
// before save10), so that they show in the order they were first saved whatever order the file
// system lists them in; any other name after them, by name.
struct ListedName {
  bool unnumbered;
  std::size_t digits;  // of n without leading zeros: a longer number is a larger one
  std::string number;
  std::string name;
  auto operator<=>(const ListedName&) const = default;
};

ListedName ListingPlace(const std::string& name) {
  static const std::regex kNumbered(R"(save0*([0-9]+)\.sav)");
  std::smatch match;
  const bool numbered = std::regex_match(name, match, kNumbered);
  const std::string number = numbered ? match[1].str() : "";
  return {!numbered, number.size(), number, name};
}

}  // namespace

std::shared_ptr<TSave> TSave::Add(const std::string& file, int x, int y) {
  auto save = std::make_shared<TSave>();
  const std::string picture = StripExt(file) + ".png";
  if (FileSize(picture) <= kThumbnailMaxBytes) {
    save->thumbnail = LoadImage(picture, MASKEDIMAGE | MIPMAPPEDIMAGE);
  }
  save->file = file;
  save->x = x;
  save->y = y;
  const Stream in = ReadFile(file, kGardenFileMaxBytes);
  save->title = ReadLine(in);
  CloseFile(in);
  return save;
}

TSavesManager::TSavesManager() : captionFont(LoadImageFont("gfx/fonts/comic.ttf", 22, SMOOTHFONT)) {}

int TSavesManager::Load(const std::string& folder) {
  const std::string dir = HomeDir() + "/tolmera/pelwyn/" + folder;
  // What saves cut short left is completed or removed before anything is read.
  FinishWrites(dir);
  const Dir listing = ReadDir(dir);
  saves.clear();
  if (!listing) RuntimeError("failed to read current directory");
  // The captions are measured in the font they are drawn in.
  if (captionFont) SetImageFont(captionFont);
  const Advances advance = CurrentAdvances();
  std::set<ListedName> names;
  for (std::string name = NextFile(listing); !name.empty(); name = NextFile(listing))
    names.insert(ListingPlace(name));
  int i = 0;
  for (const ListedName& listed : names) {
    const std::string& name = listed.name;
    const std::string path = dir + "/" + name;
    // Only a regular file (or a link to one) is a garden: reading a FIFO or a device would
    // block or never end.
    if (ExtractExt(name) != "sav" || FileType(path) != FILETYPE_FILE) continue;
    auto save = TSave::Add(path, gridLeft + (thumbWidth + gapX) * (i % columns),
                           gridTop + RowPitch() * (i / columns));
    ClipCaption(*save, thumbWidth, advance);
    saves.push_back(std::move(save));
    ++i;
  }
  CloseDir(listing);
  gridWidth = columns * thumbWidth + (columns - 1) * gapX;
  gridHeight = rows * (thumbHeight + captionHeight) + (rows - 1) * gapY;
  const int filledRows = (i + columns - 1) / columns;
  maxScrollRow = std::max(0, filledRows - rows);
  return 0;
}

int TSavesManager::DrawThumbs(int scrollY, const Image& frameImg, const Image& selFrameImg) {
  SetViewport(kViewLeft, kViewTop, kViewWidth, kViewHeight);
  for (std::size_t i = 0; i < saves.size(); ++i) {
    const TSave& save = *saves[i];
    const int top = save.y - scrollY;
    const Image& frame = selected == static_cast<int>(i) + 1 ? selFrameImg : frameImg;
    // What lies wholly outside the viewport would show nothing: a long list costs a frame
    // no more than the rows in view.
    const int reach = std::max({ImageHeight(save.thumbnail), ImageHeight(frame) - kFrameAbove,
                                thumbHeight + kCaptionGap + kCaptionSlack});
    if (top + reach <= kViewTop || top - kFrameAbove >= kViewTop + kViewHeight) continue;
    DrawImage(save.thumbnail, static_cast<float>(save.x), static_cast<float>(top), 0);
    DrawImage(frame, static_cast<float>(save.x - kFrameLeft), static_cast<float>(top - kFrameAbove), 0);
    DrawShadowedText(save.caption, save.x + save.captionLeft, top + thumbHeight + kCaptionGap, captionFont, 0,
                     255, 255, 255);
  }
  SetViewport(0, 0, 1024, 768);
  return 0;
}

int TSavesManager::CheckThumbs() {
  if (MouseHit(1) == 0) return 0;
  const int first = columns * scrollRow;
  const int last = std::min(columns * (rows + scrollRow) - 1, static_cast<int>(saves.size()) - 1);
  const int offset = RowPitch() * scrollRow;
  const int mouseX = MouseX();
  const int mouseY = MouseY();
  for (int i = first; i <= last; ++i) {
    const TSave& save = *saves[static_cast<std::size_t>(i)];
    // The thumbnail's left column and top row are outside, the pixel past its right and
    // bottom edges inside.
    if (save.x < mouseX && mouseX <= save.x + thumbWidth && save.y - offset < mouseY &&
        mouseY <= save.y + thumbHeight - offset) {
      soundEngine->PlaySfx("thumb");
      selected = i + 1;
      return 0;
    }
  }
  return 0;
}

int TSavesManager::MouseInViewPort() {
  const int mouseX = MouseX();
  const int mouseY = MouseY();
  return gridLeft < mouseX && mouseX < gridLeft + gridWidth && gridTop < mouseY &&
                 mouseY < gridTop + gridHeight
             ? 1
             : 0;
}
