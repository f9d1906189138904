// The message table in table order. Generated data: keys and Russian defaults.
#include "localisation/LCStrings.h"

namespace {

// LC() finds an entry by its exact Russian text, so a text changed here must change in its callers
// too. Translations have to take the same values, two integers for the display message.
const TLCStringEntry kTable[] = {
    {"INFO", "Информация"},
    {"WARNING", "Предупреждение"},
    {"QUESTION", "Вопрос"},
    {"ERROR", "Ошибка"},
    {"5C7C6C1E-2F7A-4B8E-9E0C-3A1D2B4C5D01", "Программа не может работать на этом компьютере.\r\nРазрешение дисплея должно быть не менее %dx%d точек"},
    {"5C7C6C1E-2F7A-4B8E-9E0C-3A1D2B4C5D02", "Недостаточно прав для выполнения данной операции."},
    {"5C7C6C1E-2F7A-4B8E-9E0C-3A1D2B4C5D03", "Недостаточно прав для выбора указанного объекта."},
    {"5C7C6C1E-2F7A-4B8E-9E0C-3A1D2B4C5D04", "Не найден шаблон отчета: %s"},
    {"5C7C6C1E-2F7A-4B8E-9E0C-3A1D2B4C5D05", "Возникла ошибка в программе: %s\r\nсообщение:\r\n%s"},
    {"5C7C6C1E-2F7A-4B8E-9E0C-3A1D2B4C5D06", "Список окон"},
};

} // namespace

const TLCStringEntry* LCStringTable() { return kTable; }
// The count follows the array: ten rows give 10, with indexes 0 to 9.
int LCStringCount() { return static_cast<int>(sizeof kTable / sizeof kTable[0]); }
