#pragma once

namespace puzzle {

// Where a row of the inbox stands: at rest, dragged past the archive or the delete
// threshold, or sliding away for good.
enum class EmailState { Idle = 0, ReadyToArchive = 1, ReadyToDelete = 2, Ending = 3 };

}  // namespace puzzle
