// A copy of the whole progress record, every class static of GameApp, taken when the snapshot is
// made and put back when it goes, so a test or benchmark can change any field without leaking it
// into the next. Snapshots nest: each puts back what it saw.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

#include "app/GameApp.h"

namespace testsupport {

class RecordSnapshot {
public:
    RecordSnapshot() {
        for (const Field& f : fields()) m_saved.insert(m_saved.end(), f.bytes, f.bytes + f.size);
    }
    ~RecordSnapshot() {
        const unsigned char* from = m_saved.data();
        for (const Field& f : fields()) {
            std::memcpy(f.bytes, from, f.size);
            from += f.size;
        }
    }
    RecordSnapshot(const RecordSnapshot&) = delete;
    RecordSnapshot& operator=(const RecordSnapshot&) = delete;

private:
    struct Field {
        unsigned char* bytes;
        std::size_t size;
    };

    // A plain value or a whole array, copied as its bytes.
    template <typename T>
    static Field field(T& value) {
        static_assert(std::is_trivially_copyable_v<T>, "record fields are copied bytewise");
        return {reinterpret_cast<unsigned char*>(&value), sizeof value};
    }

    // Listed here rather than taken from the save code, so a field the save code forgets is
    // still put back.
    static const std::vector<Field>& fields() {
        using G = GameApp;
        static const std::vector<Field> all = {
            field(G::s_Money),        field(G::s_Medal),         field(G::s_GrenadeNum),
            field(G::s_VoiceOpen),    field(G::s_Healbox),       field(G::s_FirstLogin),
            field(G::s_LevelOpen),    field(G::s_LevelStar),     field(G::s_BulletNum),
            field(G::s_WeaponLevel),  field(G::s_WeaponOwn),     field(G::s_WeaponUse),
            field(G::s_Achieve),      field(G::s_AchieveNum),    field(G::s_SkillEnergy),
            field(G::s_DateYear),     field(G::s_DateMonth),     field(G::s_DateDay),
            field(G::s_PrizeSave),    field(G::s_PrizeFree),     field(G::s_PrizeDayNum),
            field(G::s_LevelPerfect), field(G::s_LevelUnfire),   field(G::s_LevelKey),
            field(G::s_KillMonster),  field(G::s_imei),          field(G::s_HelpMark),
            field(G::s_HeroType),     field(G::s_Hero2),         field(G::s_Hero3),
            field(G::s_Hero3Array),   field(G::s_LevelHero2),    field(G::s_LevelHero3),
            field(G::m_Sell2),        field(G::m_Share),         field(G::s_OnSaleNum),
            field(G::s_OnSaleTimes),  field(G::s_OnSaleDay),     field(G::s_OnSaleHour),
            field(G::s_ShopOnSell),   field(G::m_bHasShopLayer), field(G::m_voice),
        };
        return all;
    }

    std::vector<unsigned char> m_saved;
};

}  // namespace testsupport
