// One frame of the crowded fight of CrowdedFight.h on level 0's first map with 40 map objects
// of every type (two of each, the platform with them) placed around the fighting hero, so
// that all of them are created and run each frame. Run it beside BM_TimerCrowdedFight:
//   qbbench --benchmark_filter='BM_TimerCrowdedFight(WithObjects)?/'
// The frame budget at 70 frames per second is 14.3 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "CrowdedFight.h"
#include "app/LevelTables.h"
#include "play/MapObject.h"

namespace {

constexpr int kObjects = 40;
constexpr float kFirstX = 1000.f;  // the fight stands at x 1400
constexpr float kSpacing = 20.f;
constexpr float kObjectY = 150.f;

// The properties that make each type do something: quotas, bounds, leaps and items.
std::string Properties(int type, float x) {
    std::string p = "<property name=\"id\" value=\"" + std::to_string(type) + "\"/>";
    switch (type) {
        case kObjectGate:
            // A spawn gate of a later section: it runs its test without moving the spawns on.
            p += "<property name=\"index\" value=\"9\"/><property name=\"add\" value=\"1\"/>"
                 "<property name=\"num\" value=\"0\"/>";
            break;
        case kObjectCrate:
            p += "<property name=\"type\" value=\"0\"/><property name=\"num\" value=\"3\"/>";
            break;
        case kObjectSlider:
            p += "<property name=\"max\" value=\"" + std::to_string(int(x) + 100) + "\"/>";
            break;
        case kObjectLift:
            p += "<property name=\"max\" value=\"" + std::to_string(int(kObjectY) + 100) + "\"/>";
            break;
        case kObjectShuttle:
            p += "<property name=\"to\" value=\"" + std::to_string(int(x) + 100) + "\"/>";
            break;
        case kObjectDrip:
            p += "<property name=\"type\" value=\"0\"/><property name=\"max\" value=\"60\"/>";
            break;
        case kObjectFish:
            p += "<property name=\"wait\" value=\"40\"/><property name=\"vx\" value=\"0\"/>"
                 "<property name=\"vy\" value=\"8\"/>";
            break;
        default:
            break;
    }
    return p;
}

// Level 0's first map with the objects added to its object group, written to a temporary
// file; empty when the map cannot be read.
std::string MapWithObjects() {
    std::ifstream in(std::string(QB_ASSETS_DIR) + "/" + LevelMapPath(0, 0));
    std::stringstream text;
    text << in.rdbuf();
    std::string map = text.str();
    std::smatch size;
    if (!std::regex_search(map, size, std::regex("<map[^>]*\\sheight=\"(\\d+)\"[^>]*"))) return "";
    std::smatch tile;
    std::string head = size.str(0);
    if (!std::regex_search(head, tile, std::regex("tileheight=\"(\\d+)\""))) return "";
    float height = std::stof(size.str(1)) * std::stof(tile.str(1));
    std::string objects;
    for (int i = 0; i < kObjects; ++i) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "<object id=\"%d\" x=\"%.0f\" y=\"%.0f\" width=\"%d\" height=\"%d\">",
                      9000 + i, kFirstX + kSpacing * float(i), height - kObjectY,
                      i % kMapObjectTypes == kObjectPlatform ? 100 : 0,
                      i % kMapObjectTypes == kObjectPlatform ? 20 : 0);
        objects += line + std::string("<properties>") +
                   Properties(i % kMapObjectTypes, kFirstX + kSpacing * float(i)) +
                   "</properties></object>\n";
    }
    size_t group = map.find("name=\"zuobiao1\"");
    size_t end = group == std::string::npos ? std::string::npos : map.find("</objectgroup>", group);
    if (end != std::string::npos) {
        map.insert(end, objects);
    } else {
        size_t close = map.rfind("</map>");
        if (close == std::string::npos) return "";
        map.insert(close,
                   "<objectgroup id=\"900\" name=\"zuobiao1\">\n" + objects + "</objectgroup>\n");
    }
    std::string path = (std::filesystem::temp_directory_path() / "qb_objects_bench.tmx").string();
    std::ofstream(path) << map;
    return path;
}

void BM_TimerCrowdedFightWithObjects(benchmark::State& state) {
    std::string map = MapWithObjects();
    if (map.empty()) {
        state.SkipWithError("level 0's map cannot be read");
        return;
    }
    crowd::CrowdedFight fight(state.range(0), map);
    CGameControler* game = fight.game();
    size_t created = 0, monsters = 0, frames = 0;
    for (auto _ : state) {
        fight.step();
        const MapObject* objects = game->GetFront()->GetMapObjects();
        for (int i = 0; i < game->GetFront()->GetObjectNum(); ++i) created += objects[i].bCreated;
        monsters += game->m_vecMonster.size();
        ++frames;
    }
    std::filesystem::remove(map);
    state.counters["budget_ms"] = 1000.0 * eng::kFrameInterval;
    state.counters["objects"] = game->GetFront()->GetObjectNum();
    state.counters["created"] = double(created) / double(frames);
    state.counters["monsters"] = double(monsters) / double(frames);
}
BENCHMARK(BM_TimerCrowdedFightWithObjects)->Arg(60)->Arg(120)->Unit(benchmark::kMicrosecond);

}  // namespace
