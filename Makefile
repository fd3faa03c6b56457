# The front door. Each target installs the packages it lacks, then hands over to CMake.

EXAMPLE = examples/Thermostat.class
FILE := $(EXAMPLE)
FUZZ_INPUTS = 200000

NEED = scripts/need-packages
BUILD_TOOLS = g++ cmake ninja-build
CLASSDUMP = build/release/classdump
SOURCES = $(shell find src tests fuzz bench -name '*.[ch]pp')

# $(call build,PRESET[,TARGETS]). Progress goes to standard error, so that the standard output of
# `make run` is the dump alone.
configure = cmake --preset $(1) >/dev/null
build = $(configure) && cmake --build build/$(1) --target $(or $(2),all) >&2

# Nested classes have a `$` in their file names: keep both make and the shell from expanding FILE.
unexport FILE
MAKEOVERRIDES =
run: export CLASS_FILE := $(value FILE)

.PHONY: release run test lint corpus fuzz bench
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
	ctest --test-dir build/test --parallel $$(nproc) --progress --output-on-failure --no-tests=error

lint:
	$(NEED) $(BUILD_TOOLS) libgtest-dev clang-19 clang-format-19 clang-tidy-19
	clang-format-19 --dry-run --Werror $(SOURCES)
	$(call configure,lint)
	echo $(filter %.cpp,$(SOURCES)) | xargs -n 1 -P $$(nproc) clang-tidy-19 --quiet -p build/lint \
	  --extra-arg=-fno-caret-diagnostics

corpus: release
	$(NEED) openjdk-17-jdk-headless
	scripts/check-corpus $(CLASSDUMP) build/corpus

fuzz:
	$(NEED) $(BUILD_TOOLS) clang-19 libclang-rt-19-dev
	$(call build,fuzz,classdump_fuzz write_seeds)
	fuzz/run build/fuzz $(FUZZ_INPUTS)

bench: release
	$(NEED) hyperfine time
	$(call build,release,write_inputs)
	bench/run build/release $(EXAMPLE)
