#pragma once

#include "playtest/commands.h"
#include "playtest/conditions.h"

// What a script can do with the default save database. A PATH is `a/b/c`; reading creates nothing.
namespace bonko::playtest {

/// `set PATH KIND VALUE`
Command SetSave(Words& words);
/// `print save PATH`
Command PrintSave(Words& words);
/// `save PATH OP VALUE`
Condition SaveCompares(Words& words);

}
