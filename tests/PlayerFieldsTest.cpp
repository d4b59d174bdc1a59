#include <gtest/gtest.h>

#include "state/PlayerFields.h"

namespace tf {
namespace {

// The list gives each field's name apart from its member, so a row copied and renamed in one
// column only would give two fields one name: the save file and scripts would find only the
// first. Every field is found by its own name.
TEST(PlayerFieldsTest, EveryFieldIsFoundByItsOwnName) {
    for (const PlayerField& f : PlayerFields()) EXPECT_EQ(FindPlayerField(f.name), &f) << f.name;
}

}  // namespace
}  // namespace tf
