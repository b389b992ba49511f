#include "tables/WorldTables.h"

#include <new>

#include "toolkit/RuntimeError.h"

void WorldTables::LoadTables()
{
    // Copying a text into an element is the one step of the first and last
    // stages that can fail; it must surface as the toolkit's own error.
    try {
        FillCountryLines();
        SplitCountryLines();
        FillNameLists();
    } catch (const std::bad_alloc&) {
        toolkit::raiseError(toolkit::ErrorCode::OutOfMemory);
    }
}
