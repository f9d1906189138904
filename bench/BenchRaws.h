/*
 * Fills an open database with synthetic nutrients and raw materials, building the SQL text from
 * the struct's fields. Each stage is one EXECUTE BLOCK, so the row loops run inside the engine and
 * not as one client call per row. The nutrients go in first, because the values written with the
 * raw materials carry their ids. ForWindows does not change the flow: it only fills SQL fragments
 * that are otherwise empty.
 */
#pragma once
// The raw materials of the raw-material benchmarks, written in two blocks:
// `Values` nutrients of their own and `Raws` raw materials in one group,
// each with a value of every one of those nutrients.

#include "bench/BenchDb.h"

struct TBenchRaws {
    int Raws = 2000;
    int Values = 150;
    // Ids run on without gaps from here: by default raws 100001 to 102000 and nutrients 5001 to
    // 5150. The inserts are plain, so both ranges must be free in the target database.
    int FirstRaw = 100001;
    int FirstQlt = 5001;
    // Only written as each raw's group id; WriteTo adds no row for the group itself.
    int Group = 2000;
    // For the windows: the nutrients get names, and every raw material its
    // dry matter (88) and humidity (12) besides the values.
    bool ForWindows = false;

    void WriteTo(TFbDatabase& db) const
    {
        // Spliced into the loop body below, so :i is that block's counter, while %1 is already
        // filled in here.
        const QString names = ForWindows ? QStringLiteral("insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME) "
                                                          "values (%1 + :i, 1, 'Показатель ' || :i, 'П' || :i); ")
                                               .arg(FirstQlt)
                                         : QString();
        ExecCommitted(&db, QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                          "insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID) "
                                          "values (%2 + :i, 4, 2, 90000 + :i); %3"
                                          "i = i + 1; end end")
                               .arg(Values)
                               .arg(FirstQlt)
                               .arg(names));
        // Nutrients 17 and 18 lie outside the range made above, so they have to come from the
        // database itself.
        const QString moisture =
            ForWindows ? QStringLiteral("insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) "
                                        "values (%1 + :r, 18, 88, 100, 0, 4); "
                                        "insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) "
                                        "values (%1 + :r, 17, 12, 0, 0, 4); ")
                             .arg(FirstRaw)
                       : QString();
        // The windows' raw materials have no zero among their values.
        const QString base = ForWindows ? QStringLiteral("1 + ") : QString();
        // Values repeat every 97 steps: raw 3 with nutrient offset 100 gives mod(103, 97) = 6,
        // stored as 0.6, or 1.6 for windows. Without the added 1, a sum such as 97 gives 0. The
        // inner counter q restarts for every raw.
        ExecCommitted(&db, QStringLiteral("execute block as declare r integer = 0; declare q integer; begin while (r < %1) do begin "
                                          "insert into V_RAW_DICT (RAW_ID, RAW_NAME, RAW_NAME_RPT, EXTERNAL_ID, GUID) values "
                                          "(%2 + :r, 'Сырьё ' || :r, 'Сырьё ' || :r, 'B' || :r, lower(uuid_to_char(gen_uuid()))); "
                                          "insert into V_RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, "
                                          "COEFF_LOST, ROUND_DIGITS, RAW_SHORT_NAME) values (%2 + :r, %5, 200000 + :r, 1, 1, 1, 2, 'С' || :r); "
                                          "%6"
                                          "q = 0; while (q < %3) do begin "
                                          "insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values "
                                          "(%2 + :r, %4 + :q, %7mod(:r + :q, 97) / 10.0, %7mod(:r + :q, 97) / 8.8, 0, 4); q = q + 1; end "
                                          "r = r + 1; end end")
                               .arg(Raws)
                               .arg(FirstRaw)
                               .arg(Values)
                               .arg(FirstQlt)
                               .arg(Group)
                               .arg(moisture, base));
    }
};
