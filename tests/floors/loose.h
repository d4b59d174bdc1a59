#pragma once
// A header in no room.
