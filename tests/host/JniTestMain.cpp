/*
 * Runs the linked GoogleTest tests with a JavaVmEnvironment set up around them.
 */
#include "tests/host/JavaVmEnvironment.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new JavaVmEnvironment);
    return RUN_ALL_TESTS();
}
