/*
 * Describes the rows of the app's tables, one struct per table. ReadColumns passes the fields to
 * the reader in the order in which the data stores them, and the type of each field picks how its
 * column is parsed. Changing the order or a type therefore changes the format for text and bytes
 * alike, and the data must change with it.
 */
#pragma once

#include "app/shell/services/tables/DataRow.h"

// The row class of table X is GM.DRX; the tables are in content/Assets/GameMain/DataTables.

namespace GM {

struct DRScene final : DataRow {
    std::string AssetName;
    int BackgroundMusicId = 0;

    void ReadColumns(ColumnReader& read) override { read(AssetName, BackgroundMusicId); }
};

struct DREntity final : DataRow {
    std::string AssetName;
    std::string EntityGroup;

    void ReadColumns(ColumnReader& read) override { read(AssetName, EntityGroup); }
};

struct DRUIPanel final : DataRow {
    std::string AssetName;
    std::string UIGroupName;
    // As text this column must be true or false, in whatever case; 1 or 0 throws.
    bool AllowMultiInstance = false;
    bool PauseCoveredUIForm = false;

    void ReadColumns(ColumnReader& read) override {
        read(AssetName, UIGroupName, AllowMultiInstance, PauseCoveredUIForm);
    }
};

struct DRBGM final : DataRow {
    std::string AssetName;
    float Volume = 0;
    float FadeInSeconds = 0;

    void ReadColumns(ColumnReader& read) override { read(AssetName, Volume, FadeInSeconds); }
};

struct DRSound final : DataRow {
    std::string AssetName;
    int Priority = 0;
    bool Loop = false;
    float Volume = 0;
    float SpatialBlend = 0;
    float MaxDistance = 0;

    void ReadColumns(ColumnReader& read) override {
        read(AssetName, Priority, Loop, Volume, SpatialBlend, MaxDistance);
    }
};

struct DRUISound final : DataRow {
    std::string AssetName;
    int Priority = 0;
    float Volume = 0;

    void ReadColumns(ColumnReader& read) override { read(AssetName, Priority, Volume); }
};

// Seven integers and one float, DecorateSize, in fourth place. In bytes the float takes four while
// the integers vary in length, so a swap misreads what follows.
struct DRDrum final : DataRow {
    int EarCount = 0;
    int EarPos = 0;
    int DecorateCount = 0;
    float DecorateSize = 0;
    int DecorateExampleID = 0;
    int EarExampleID = 0;
    int DemoDecorateCount = 0;
    int DemoDecorateType = 0;

    void ReadColumns(ColumnReader& read) override {
        read(EarCount, EarPos, DecorateCount, DecorateSize, DecorateExampleID, EarExampleID, DemoDecorateCount,
             DemoDecorateType);
    }
};

struct DRFont final : DataRow {
    std::string FontTag;
    std::string AssetName;

    void ReadColumns(ColumnReader& read) override { read(FontTag, AssetName); }
};

// Laid out like DRFont but a type of its own, because FindRow picks the table by row type.
struct DRRichFont final : DataRow {
    std::string FontTag;
    std::string AssetName;

    void ReadColumns(ColumnReader& read) override { read(FontTag, AssetName); }
};

struct DRCharacter final : DataRow {
    std::string AssetName;
    std::string Name;

    void ReadColumns(ColumnReader& read) override { read(AssetName, Name); }
};

} // namespace GM
