# The list benchmark built against another tree of the program, to measure
# an earlier commit with the same source. Given to that tree's configure,
# it adds the benchmark once the tree's own project is set up; the tree's
# library target is found when the build is generated:
#
#   cmake -S OLD_TREE -B OLD_TREE/build-lists -DBUILD_TESTING=OFF \
#       -DCMAKE_PROJECT_INCLUDE=$PWD/bench/other_tree.cmake
#   cmake --build OLD_TREE/build-lists --target bench_list_open
add_executable(bench_list_open ${CMAKE_CURRENT_LIST_DIR}/list_open.cpp)
set_target_properties(bench_list_open PROPERTIES CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON)
target_link_libraries(bench_list_open PRIVATE plinvoro_core)
