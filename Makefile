# The front door. Each target installs the packages it lacks, then hands over to CMake.

FILE = examples/Thermostat.class

NEED = scripts/need-packages
BUILD_TOOLS = g++ cmake ninja-build
CLASSDUMP = build/release/classdump
SOURCES = $(shell find src tests -name '*.[ch]pp')

# $(call build,PRESET[,TARGETS]). Progress goes to standard error, so that the standard output of
# `make run` is the dump alone.
configure = cmake --preset $(1) >/dev/null
build = $(configure) && cmake --build build/$(1) --target $(or $(2),all) >&2

# Nested classes have a `$` in their file names: keep both make and the shell from expanding FILE.
unexport FILE
MAKEOVERRIDES =
run: export CLASS_FILE := $(value FILE)

.PHONY: release run test lint
.NOTPARALLEL:
.SILENT:

release:
	$(NEED) $(BUILD_TOOLS)
	$(call build,release)

run: release
	$(CLASSDUMP) "$$CLASS_FILE"

test: release
	$(NEED) libgtest-dev time
	$(call build,test)
	ctest --test-dir build/test --parallel $$(nproc) --output-on-failure --no-tests=error

lint:
	$(NEED) $(BUILD_TOOLS) libgtest-dev clang-19 clang-format-19 clang-tidy-19
	clang-format-19 --dry-run --Werror $(SOURCES)
	$(call configure,lint)
	echo $(filter %.cpp,$(SOURCES)) | xargs -n 1 -P $$(nproc) clang-tidy-19 --quiet -p build/lint \
	  --extra-arg=-fno-caret-diagnostics
