/*
 * Renders a content pack into PNG pages for browsing, and single armature poses into a canvas.
 * Armatures go through the engine: sheets are registered first, each pose is measured to find a
 * scale, a fresh copy is drawn offscreen, and the result is read back as a Canvas that then
 * receives the text. Picture pages skip the engine and are composed on a Canvas directly. The
 * armature paths share the engine's global asset root, frame and texture caches and autorelease
 * pool, so the root must be set before anything is loaded. Layout is computed separately for page
 * breaks, drawing and labels, and these must agree.
 */
#include "content/contactsheet/ContactSheet.h"

#include <json/reader.h>
#include <json/value.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "content/Canvas.h"
#include "content/Palette.h"
#include "content/generators/ArtKit.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureFileReader.h"
#include "engine/armature/Bone.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/formats/PlistReader.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace content {
namespace contactsheet {

namespace fs = std::filesystem;
namespace pal = palette;
using eng::Color4B;
using eng::Vec2;

namespace {

// Armature pages.
constexpr int kLabelWidth = 180;
constexpr int kCellWidth = 150;
constexpr int kCellHeight = 160;
constexpr int kCaptionHeight = 20;
constexpr int kCellsPerLine = 12;
// A threshold for starting a new page, not a hard limit: a single row or folder taller than this
// still gets a page of its own, which grows to fit it.
constexpr int kMaxPageHeight = 2100;
constexpr int kHeaderHeight = 30;
constexpr float kFillWidth = 0.86f;  // of a cell's figure area the widest pose may take
constexpr float kFillHeight = 0.84f;
constexpr float kMaxFigureScale = 2.5f;
constexpr float kGameBoneScale = 1.25f;

// Picture pages.
constexpr int kThumbSide = 96;
constexpr int kThumbCaption = 16;
constexpr int kThumbGap = 10;
constexpr int kThumbsPerLine = 14;
constexpr int kFolderHeading = 26;
constexpr int kChecker = 8;

constexpr Color4B kPageColour{54, 58, 70, 255};
constexpr Color4B kCellColour{196, 204, 216, 255};
constexpr Color4B kCellAltColour{184, 192, 206, 255};
constexpr Color4B kGroundColour{150, 120, 90, 255};

// Inserts the suffix before the last extension and keeps the folder: "out/a.png" with "-2" gives
// "out/a-2.png".
std::string withSuffix(const std::string& outPath, const std::string& suffix) {
    fs::path p(outPath);
    return (p.parent_path() / (p.stem().string() + suffix + p.extension().string())).string();
}

void writeCanvas(const Canvas& canvas, const std::string& path) {
    std::vector<uint8_t> png = canvas.encodePng();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // A stream that failed to open ignores the write and is still bad here, so this one test also
    // catches an unwritable path.
    if (!out) throw std::runtime_error("cannot write " + path);
}

// A picture file as a canvas (transparent 1 x 1 when it cannot be read).
Canvas loadPicture(const std::string& path) {
    return Canvas::readPicture(path).value_or(Canvas(1, 1));
}

// Returns paths relative to `root` with forward slashes, the form in which they are handed to the
// engine's readers. The extension must match exactly, case included. A root that is not a
// directory gives an empty list.
std::vector<std::string> filesWithExtension(const std::string& root, const std::string& ext) {
    std::vector<std::string> files;
    if (!fs::is_directory(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == ext)
            files.push_back(fs::relative(entry.path(), root).generic_string());
    }
    // Directory iteration has no defined order; sorting keeps rows, folders and page numbers the
    // same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// Cuts only the last extension, so "a/b.c.plist" becomes "a/b.c".
std::string withoutExtension(const std::string& path) {
    return path.substr(0, path.size() - fs::path(path).extension().string().size());
}

// Packs hold other JSON too. isObject() has to come before the key lookup, because jsoncpp does
// not accept a string key on an array or a plain value.
bool isArmatureFile(const std::string& fullPath) {
    std::ifstream in(fullPath);
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    return Json::parseFromStream(builder, in, &root, &errors) && root.isObject() &&
           root["armatures"].isArray();
}

// Every sprite sheet of the pack (a frame list with "frames" beside its picture) joins the
// sprite-frame cache, so every armature finds its displays, extra sheets included.
void loadSheets(const std::string& assets) {
    for (const std::string& plist : filesWithExtension(assets, ".plist")) {
        std::string picture = withoutExtension(plist) + ".png";
        // The existence test goes to the file system and needs the full path, whereas the engine
        // calls below take the name relative to the asset root.
        if (!fs::exists(fs::path(assets) / picture)) continue;
        eng::ValueMap map = eng::readPlistFile(plist);
        if (map.count("frames") == 0) continue;
        eng::SpriteFrameCache::instance().addSpriteFramesWithFile(plist, picture);
    }
}

// One armature of a description file. The data is shared and const, so the many armatures posed
// from it need no copies of their own.
struct Row {
    std::string file;
    std::shared_ptr<const eng::ArmatureData> data;
};

// A file may describe several armatures; each becomes its own row, in file order. Files that
// cannot be read or parsed are skipped, so one bad description does not stop the sheets.
std::vector<Row> armatureRows(const std::string& assets) {
    std::vector<Row> rows;
    for (const std::string& json : filesWithExtension(assets, ".json")) {
        if (!isArmatureFile((fs::path(assets) / json).string())) continue;
        std::optional<std::string> text = eng::FileUtils::instance().readText(json);
        if (!text) continue;
        std::optional<std::vector<eng::ArmatureData>> armatures =
            eng::parseArmatureFile(*text, json);
        if (!armatures) continue;
        for (eng::ArmatureData& data : *armatures)
            rows.push_back({json, std::make_shared<const eng::ArmatureData>(std::move(data))});
    }
    return rows;
}

// The game's own changes to a hero's bones: the gun bone, and hero 0's blade bone, enlarged.
void dress(eng::Armature& armature) {
    if (eng::Bone* gun = armature.getBone("shou1")) gun->setScale(kGameBoneScale);
    eng::Bone* blade = armature.getBone("dao");
    // Other armatures may have a bone of this name too, hence the extra test on the armature's
    // name.
    if (blade && armature.getArmatureData().name == "dongzuo1") blade->setScale(kGameBoneScale);
}

// A fresh armature showing the middle of animation `index` (-1: the rest pose).
eng::Armature* posed(const Row& row, int index) {
    // Callers do not free the result; they drain the autorelease pool once the page or picture is
    // finished.
    eng::Armature* armature = eng::Armature::create(row.data);
    dress(*armature);
    if (index >= 0) {
        const eng::AnimationData& animation = row.data->animations[size_t(index)];
        armature->getAnimation()->playByIndex(index, 0);
        // Integer division: a duration of 25 advances 12 frames, while a duration of 0 or 1
        // advances none and shows the pose right after the animation is started.
        for (int i = 0; i < animation.duration / 2; ++i) armature->update(eng::kFrameInterval);
    }
    return armature;
}

// Starts inside out, so the first point added sets all four sides. Until then x1 < x0, which is
// what empty() tests.
struct Bounds {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool empty() const { return x1 < x0; }
    void add(Vec2 p) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
};

void addDisplays(const eng::Armature& armature, Bounds& bounds) {
    for (const eng::Bone* bone : armature.getBones()) {
        const eng::Sprite* sprite = bone->getCurrentDisplay();
        // Bones without a display or with practically no opacity are left out, otherwise hidden
        // parts would shrink the visible figure.
        if (!sprite || bone->effectiveOpacity() < 1.f) continue;
        eng::AffineTransform t =
            bone->nodeToArmatureTransform().concat(sprite->nodeToParentTransform());
        eng::Size size = sprite->getContentSize();
        // All four corners are needed: once a bone is rotated or mirrored, any of them can be the
        // outermost.
        for (Vec2 corner :
             {Vec2(0, 0), Vec2(size.width, 0), Vec2(0, size.height), Vec2(size.width, size.height)})
            bounds.add(t.apply(corner));
    }
}

// Rounds up: 12 animations take one line, 13 take two. An armature without animations still takes
// one line, for the single rest-pose cell that cellIndices() gives it.
int lineCount(const Row& row) {
    int cells = std::max(1, int(row.data->animations.size()));
    return (cells + kCellsPerLine - 1) / kCellsPerLine;
}

// Invalid animations keep their place, so the nth cell means the same animation when drawing and
// when labelling.
std::vector<int> cellIndices(const Row& row) {
    std::vector<int> indices;
    for (size_t i = 0; i < row.data->animations.size(); ++i) indices.push_back(int(i));
    if (indices.empty()) indices.push_back(-1);
    return indices;
}

// One figure scale per row, so that motion shows against the cell, and the point of the
// armature's space that lands in the middle of each cell's figure area.
struct Framing {
    float scale;
    Vec2 centre;
};

// Measures the middle pose of every valid animation together, so the scale suits the widest and
// tallest of them. A row in which nothing is visible gets scale 1 around the origin.
Framing frame(const Row& row) {
    Bounds bounds;
    for (int index : cellIndices(row)) {
        // The sign test must come first: -1 stands for the rest pose and would be a huge index
        // once cast to size_t.
        if (index >= 0 && !row.data->animations[size_t(index)].valid) continue;
        addDisplays(*posed(row, index), bounds);
    }
    if (bounds.empty()) return {1.f, Vec2()};
    float w = std::max(1.f, bounds.x1 - bounds.x0), h = std::max(1.f, bounds.y1 - bounds.y0);
    float area = float(kCellHeight - kCaptionHeight);
    // The tighter side wins. Poses spanning 100 x 200 allow 0.86 * 150 / 100 = 1.29 across and
    // 0.84 * 140 / 200 = 0.588 down, so the scale is 0.588. The cap keeps tiny figures from being
    // blown up, and the minimum of 1 above avoids dividing by zero.
    float scale = std::min({kFillWidth * kCellWidth / w, kFillHeight * area / h, kMaxFigureScale});
    return {scale, Vec2((bounds.x0 + bounds.x1) / 2, (bounds.y0 + bounds.y1) / 2)};
}

// Pixel rectangles (origin top left) turned into the renderer's design quads.
class PageTarget {
public:
    PageTarget(int width, int height, Color4B background = kPageColour)
        : m_width(width),
          m_height(height),
          m_renderer(eng::Renderer::createOffscreen(width, height)) {
        if (!m_renderer) throw std::runtime_error("cannot create the offscreen renderer");
        // The frame is opened here and saved in toCanvas(), so all drawing belongs between the
        // two.
        m_renderer->beginFrame(background);
    }
    eng::Renderer& renderer() { return *m_renderer; }
    // Design coordinates of a pixel (top-left origin).
    Vec2 design(float px, float py) const {
        return {px * eng::kDesignWidth / float(m_width),
                (float(m_height) - py) * eng::kDesignHeight / float(m_height)};
    }
    eng::Rect designRect(float x, float y, float w, float h) const {
        // In pixels the bottom edge is y + h, which is why the lower left corner is taken from
        // there; the width and height then come out positive.
        Vec2 bl = design(x, y + h), tr = design(x + w, y);
        return eng::Rect(bl.x, bl.y, tr.x - bl.x, tr.y - bl.y);
    }
    void fill(float x, float y, float w, float h, Color4B colour) {
        eng::Quad q{design(x, y + h), design(x + w, y + h), design(x, y), design(x + w, y)};
        m_renderer->drawSolid(q, colour);
    }
    // Draws the armature with its origin at pixel (x, y), `scale` design pixels per pixel,
    // facing the other way when mirrored.
    void draw(eng::Armature& armature, float x, float y, float scale, bool mirrored = false) {
        eng::DrawState state;
        Vec2 origin = design(x, y);
        // Cancels the stretch from design area to page, so `scale` ends up as page pixels per
        // armature unit on both axes. Mirroring negates x only and turns the figure about its
        // origin, not its middle, which the caller has to allow for when choosing x.
        state.transform.a = (mirrored ? -scale : scale) * eng::kDesignWidth / float(m_width);
        state.transform.d = scale * eng::kDesignHeight / float(m_height);
        state.transform.tx = origin.x;
        state.transform.ty = origin.y;
        armature.visit(*m_renderer, state);
    }
    // Goes through a temporary file because the renderer saves to a path. The result is
    // independent of the renderer, so text and lines can be added to it afterwards.
    Canvas toCanvas(const std::string& scratchPath) {
        if (!m_renderer->savePNG(scratchPath)) throw std::runtime_error("cannot render a page");
        Canvas canvas = loadPicture(scratchPath);
        fs::remove(scratchPath);
        return canvas;
    }

private:
    int m_width, m_height;
    std::unique_ptr<eng::Renderer> m_renderer;
};

// Fills the figure areas only; captions are added later by labelRow(), which repeats the same cell
// arithmetic. Change both together.
void drawRow(PageTarget& page, const Row& row, int top) {
    Framing framing = frame(row);
    std::vector<int> indices = cellIndices(row);
    for (size_t n = 0; n < indices.size(); ++n) {
        // Cell 13 falls in column 1 of the second line: x = 180 + 150 = 330, y = top + 160.
        float x = float(kLabelWidth + int(n % kCellsPerLine) * kCellWidth);
        float y = float(top + int(n / kCellsPerLine) * kCellHeight);
        float area = float(kCellHeight - kCaptionHeight);
        // The inset of one pixel lets the page colour show through as a border between cells.
        page.fill(x + 1, y + 1, kCellWidth - 2, area - 2, n % 2 ? kCellAltColour : kCellColour);
        int index = indices[n];
        // An invalid animation leaves its cell blank, though labelRow() still captions it.
        if (index >= 0 && !row.data->animations[size_t(index)].valid) continue;
        eng::Armature* armature = posed(row, index);
        float cx = x + kCellWidth / 2.f, cy = y + area / 2.f;
        // The pixel row of the armature's y = 0. With a centre 100 units up and scale 0.588, it
        // lies 58.8 pixels below the middle of the cell.
        float groundY = cy + framing.centre.y * framing.scale;
        // When the origin lies below the visible area, the line is held at the bottom edge instead
        // of running into the caption.
        page.fill(x + 1, std::min(groundY, y + area - 2), kCellWidth - 2, 1, kGroundColour);
        // Clips whatever reaches past the measured sprite corners, so it cannot spill into
        // neighbouring cells. Each push needs its pop before the next cell.
        page.renderer().pushScissor(page.designRect(x + 1, y + 1, kCellWidth - 2, area - 2));
        page.draw(*armature, cx - framing.centre.x * framing.scale,
                  cy + framing.centre.y * framing.scale, framing.scale);
        page.renderer().popScissor();
    }
}

void labelRow(Canvas& canvas, const Row& row, int top) {
    canvas.drawText(row.data->name, 6, float(top + 10), kLabelWidth - 12, 22,
                    art::textStyle(16, pal::kWhite, TextAlign::Left));
    canvas.drawText(row.file, 6, float(top + 34), kLabelWidth - 12, 18,
                    art::textStyle(12, pal::kMist, TextAlign::Left, FontFace::Regular));
    std::vector<int> indices = cellIndices(row);
    for (size_t n = 0; n < indices.size(); ++n) {
        float x = float(kLabelWidth + int(n % kCellsPerLine) * kCellWidth);
        // The caption takes the bottom 20 pixels of the cell, below the area drawRow() fills.
        float y = float(top + int(n / kCellsPerLine) * kCellHeight + kCellHeight - kCaptionHeight);
        int index = indices[n];
        std::string caption =
            index < 0 ? "(rest)"
                      : std::to_string(index) + " " + row.data->animations[size_t(index)].name;
        if (index >= 0 && row.data->animations[size_t(index)].loop) caption += " ~";
        canvas.drawText(caption, x + 2, y, kCellWidth - 4, kCaptionHeight,
                        art::textStyle(11, pal::kPaper, TextAlign::Centre, FontFace::Regular));
    }
}

// Works in two passes over the same rows: figures through the renderer first, then text on the
// canvas read back from it. Both passes must advance `top` by the same row heights, or the labels
// drift away from their figures.
void writeArmaturePage(const std::vector<const Row*>& rows, const std::string& path) {
    int height = kHeaderHeight;
    for (const Row* row : rows) height += lineCount(*row) * kCellHeight;
    int width = kLabelWidth + kCellsPerLine * kCellWidth;
    PageTarget page(width, height);
    int top = kHeaderHeight;
    for (const Row* row : rows) {
        drawRow(page, *row, top);
        top += lineCount(*row) * kCellHeight;
    }
    Canvas canvas = page.toCanvas(path + ".scratch.png");
    canvas.drawText("armature, then one cell per animation: index, name (~ loops), middle frame", 8,
                    4, float(width - 16), kHeaderHeight - 8,
                    art::textStyle(14, pal::kGold, TextAlign::Left));
    top = kHeaderHeight;
    for (const Row* row : rows) {
        labelRow(canvas, *row, top);
        canvas.fillRect(0, float(top), float(width), 1, pal::kInk);
        top += lineCount(*row) * kCellHeight;
    }
    writeCanvas(canvas, path);
}

// Page paths: the given one, then numbered ones.
std::string pagePath(const std::string& outPath, const std::string& suffix, size_t page) {
    return withSuffix(outPath, page == 0 ? suffix : suffix + "-" + std::to_string(page + 1));
}

}  // namespace

std::vector<std::string> writeArmatureSheets(const std::string& assets,
                                             const std::string& outPath) {
    // Has to precede loading, as the sheets and descriptions are named relative to this root. It
    // stays set after the function returns.
    eng::FileUtils::instance().setAssetRoot(assets);
    loadSheets(assets);
    std::vector<Row> rows = armatureRows(assets);
    std::vector<std::string> written;
    // Points into `rows`, which must not grow or move from here on.
    std::vector<const Row*> page;
    int height = kHeaderHeight;
    auto flush = [&]() {
        if (page.empty()) return;
        std::string path = pagePath(outPath, "", written.size());
        writeArmaturePage(page, path);
        written.push_back(path);
        // The page is on disk by now, so the armatures posed for it can go; otherwise those of the
        // whole pack would pile up.
        eng::AutoreleasePool::instance().drain();
        page.clear();
        height = kHeaderHeight;
    };
    for (const Row& row : rows) {
        int rowHeight = lineCount(row) * kCellHeight;
        // Tested before the row is added. Twelve one-line rows make 30 + 12 * 160 = 1950 pixels; a
        // thirteenth would make 2110 and so opens a new page.
        if (height + rowHeight > kMaxPageHeight) flush();
        page.push_back(&row);
        height += rowHeight;
    }
    flush();
    return written;
}

Canvas renderPose(const PoseRequest& request) {
    eng::FileUtils& files = eng::FileUtils::instance();
    // A copy, since the root is changed on the next line and has to be put back later.
    const std::string previousRoot = files.assetRoot();
    files.setAssetRoot(request.assets);
    // The caches hold nothing of another pack before, nor of this one after.
    eng::SpriteFrameCache::instance().removeSpriteFrames();
    eng::TextureCache::instance().removeAllTextures();
    for (const std::string& sheet : request.sheets)
        eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet + ".plist", sheet + ".png");
    std::shared_ptr<const eng::ArmatureData> data;
    std::optional<std::string> text = files.readText(request.file);
    std::optional<std::vector<eng::ArmatureData>> armatures =
        text ? eng::parseArmatureFile(*text, request.file) : std::nullopt;
    // value_or() returns a temporary that the loop keeps alive, so moving out of its elements is
    // fine. If several armatures share the name, the last one is used.
    for (eng::ArmatureData& armature : armatures.value_or(std::vector<eng::ArmatureData>())) {
        if (armature.name == request.armature)
            data = std::make_shared<const eng::ArmatureData>(std::move(armature));
    }
    if (!data) {
        files.setAssetRoot(previousRoot);
        throw std::runtime_error("no armature " + request.armature + " in " + request.file);
    }
    const Row row{request.file, data};
    Bounds bounds;
    addDisplays(*posed(row, request.animation), bounds);
    const float w = float(request.width), h = float(request.height), m = float(request.margin);
    // Unlike the sheet cells, there is no upper limit on enlargement. In a 200 x 300 picture with
    // margin 20, a figure of 100 x 130 allows 160 / 100 = 1.6 and 260 / 130 = 2, so 1.6 is taken.
    const float scale = bounds.empty()
                            ? 1.f
                            : std::min((w - 2 * m) / std::max(1.f, bounds.x1 - bounds.x0),
                                       (h - 2 * m) / std::max(1.f, bounds.y1 - bounds.y0));
    const float centreX = (bounds.x0 + bounds.x1) / 2;
    // Puts the figure's middle, not its origin, at w / 2. With w = 200, centreX = 10 and scale 2
    // the origin goes to 80 and the middle to 80 + 20 = 100; mirrored, the origin goes to 120 and
    // the middle to 120 - 20 = 100.
    const float x = request.mirrored ? w / 2 + centreX * scale : w / 2 - centreX * scale;
    // With h = 300, m = 20, scale 2 and a lowest point of -5, the origin sits at 270 and the
    // lowest point 10 pixels further down, at 280.
    const float y = h - m + bounds.y0 * scale;  // the feet on the bottom margin
    PageTarget target(request.width, request.height, request.background);
    target.draw(*posed(row, request.animation), x, y, scale, request.mirrored);
    const fs::path scratch =
        fs::temp_directory_path() / ("qbpose-" + std::to_string(getpid()) + ".png");
    Canvas picture = target.toCanvas(scratch.string());
    eng::SpriteFrameCache::instance().removeSpriteFrames();
    eng::TextureCache::instance().removeAllTextures();
    eng::AutoreleasePool::instance().drain();
    files.setAssetRoot(previousRoot);
    return picture;
}

namespace {

void drawChecker(Canvas& canvas, int x, int y, int w, int h) {
    for (int cy = 0; cy < h; cy += kChecker) {
        for (int cx = 0; cx < w; cx += kChecker) {
            // Both offsets are multiples of kChecker, so this is column plus row, and its parity
            // alternates in both directions.
            bool dark = ((cx + cy) / kChecker) % 2;
            // Squares at the right and bottom edges are trimmed to stay inside the box.
            canvas.fillRect(float(x + cx), float(y + cy), float(std::min(kChecker, w - cx)),
                            float(std::min(kChecker, h - cy)),
                            dark ? Color4B{150, 150, 158, 255} : Color4B{186, 186, 194, 255});
        }
    }
}

// The picture shrunk (never enlarged past twice) into a side × side box, centred.
void drawThumbnail(Canvas& canvas, const Canvas& picture, int x, int y) {
    float scale = std::min({float(kThumbSide) / float(picture.width()),
                            float(kThumbSide) / float(picture.height()), 2.f});
    // A very thin picture would round down to nothing: 1000 x 2 scales by 0.096 to a height of 0,
    // which is raised to 1.
    int w = std::max(1, int(float(picture.width()) * scale));
    int h = std::max(1, int(float(picture.height()) * scale));
    Canvas thumb(w, h);
    for (int ty = 0; ty < h; ++ty) {
        for (int tx = 0; tx < w; ++tx)
            thumb.setPixel(tx, ty, picture.pixel(int(float(tx) / scale), int(float(ty) / scale)));
    }
    canvas.blit(thumb, x + (kThumbSide - w) / 2, y + (kThumbSide - h) / 2);
}

struct Folder {
    std::string name;
    std::vector<std::string> pictures;  // relative to the assets
};

// A heading plus 122 pixels per started line of 14: 15 pictures take 26 + 2 * 122 = 270. Page
// breaks, canvas size and drawing all rely on this figure.
int folderHeight(const Folder& folder) {
    int lines = (int(folder.pictures.size()) + kThumbsPerLine - 1) / kThumbsPerLine;
    return kFolderHeading + lines * (kThumbSide + kThumbCaption + kThumbGap);
}

void writePicturePage(const std::string& assets, const std::vector<const Folder*>& folders,
                      const std::string& path) {
    int width = kThumbGap + kThumbsPerLine * (kThumbSide + kThumbGap);
    int height = kThumbGap;
    for (const Folder* folder : folders) height += folderHeight(*folder);
    Canvas canvas(width, height, kPageColour);
    int top = kThumbGap;
    for (const Folder* folder : folders) {
        canvas.drawText(folder->name + "/  (" + std::to_string(folder->pictures.size()) + ")",
                        kThumbGap, float(top), float(width), kFolderHeading - 4,
                        art::textStyle(16, pal::kGold, TextAlign::Left));
        top += kFolderHeading;
        for (size_t i = 0; i < folder->pictures.size(); ++i) {
            int x = kThumbGap + int(i % kThumbsPerLine) * (kThumbSide + kThumbGap);
            int y = top + int(i / kThumbsPerLine) * (kThumbSide + kThumbCaption + kThumbGap);
            drawChecker(canvas, x, y, kThumbSide, kThumbSide);
            // Pictures are loaded one at a time and dropped once shrunk. An unreadable one becomes
            // a tiny blank thumbnail, so its name still appears.
            drawThumbnail(canvas, loadPicture((fs::path(assets) / folder->pictures[i]).string()), x,
                          y);
            canvas.drawText(fs::path(folder->pictures[i]).filename().string(), float(x),
                            float(y + kThumbSide), kThumbSide, kThumbCaption,
                            art::textStyle(10, pal::kPaper, TextAlign::Centre, FontFace::Regular));
        }
        // The heading was already added above, so only the thumbnail lines remain.
        top += folderHeight(*folder) - kFolderHeading;
    }
    writeCanvas(canvas, path);
}

}  // namespace

std::vector<std::string> writePictureSheets(const std::string& assets, const std::string& outPath) {
    // Both maps sort by name, which fixes the order of pages and of folders on them.
    // "Animation/fire/1.png" goes to folder "Animation/fire" under "Animation"; a folder lists
    // only the pictures directly in it.
    std::map<std::string, std::map<std::string, Folder>> byTop;  // top folder -> folders
    for (const std::string& picture : filesWithExtension(assets, ".png")) {
        std::string folder = fs::path(picture).parent_path().generic_string();
        // Without a slash, find() gives npos and substr() returns the whole name. Pictures at the
        // top of the pack are grouped as "root"; a real folder of that name would share the pages
        // but keep its own heading, as the inner keys differ.
        std::string top = folder.empty() ? "root" : folder.substr(0, folder.find('/'));
        Folder& f = byTop[top][folder];
        f.name = folder.empty() ? "." : folder;
        f.pictures.push_back(picture);
    }
    std::vector<std::string> written;
    for (const auto& [top, folders] : byTop) {
        std::vector<const Folder*> page;
        int height = kThumbGap;
        // Counted per top folder, because each has its own suffix and numbering restarts with it.
        size_t pages = 0;
        const std::string suffix = "-pictures-" + top;
        auto flush = [&]() {
            if (page.empty()) return;
            std::string path = pagePath(outPath, suffix, pages++);
            writePicturePage(assets, page, path);
            written.push_back(path);
            page.clear();
            height = kThumbGap;
        };
        for (const auto& [name, folder] : folders) {
            // Folders are not split: one with more than 224 pictures needs over 16 lines and gets
            // a page taller than the threshold.
            if (height + folderHeight(folder) > kMaxPageHeight) flush();
            // The pointer stays valid because `byTop` is no longer changed at this point.
            page.push_back(&folder);
            height += folderHeight(folder);
        }
        flush();
    }
    return written;
}

}  // namespace contactsheet
}  // namespace content
