#pragma once

#include "platform/database/table.h"

/// An entry of the column list of the struct that `Record` names: the field and, for a text, its most characters.
#define COLUMN(field, ...) TableColumn(#field, &Record::field __VA_OPT__(, ) __VA_ARGS__)
