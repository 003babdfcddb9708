#include "EditorFixture.h"
TEST_F(EditorTest, Placeholder) {}
