# Set-up, build and test in one command each (see README.md).
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build format-check test sanitize-test bench tidy run clean

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRANTISOL_WERROR=ON $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Every committed source in the format of .clang-format: the sources git tracks, so build
# folders and the sources Qt generates are never looked at. Any source off format fails.
format-check: deps
	git ls-files -z '*.cpp' '*.h' | xargs -0 -n 50 -P $(JOBS) clang-format --dry-run -Werror

test: format-check build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 300

# Every test, the end-to-end suite's groups included, built with AddressSanitizer and
# UndefinedBehaviorSanitizer in a folder of their own; any report fails its test. The suite
# preloads its probe into the program ahead of the sanitizer's runtime, so the runtime is told
# not to insist on coming first.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_ENV = QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS=detect_leaks=1:strict_init_order=1:verify_asan_link_order=0 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/cmake/leak-suppressions.txt:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1
sanitize-test: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRANTISOL_WERROR=ON \
	  -DBRANTISOL_SANITIZE="address;undefined" $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS) --timeout 900

bench: build
	cmake --build $(BUILD) --target benchmarks
	QT_QPA_PLATFORM=offscreen scripts/run-benchmarks $(BUILD)/bench

# clang-tidy with the checks of .clang-tidy over every source of the build (its
# compile_commands.json); the sources Qt generates are left out. Any finding fails.
TIDY_SOURCES = '^$(CURDIR)/(app|bench|classlib|controls|platform|testsupport)/.*\.cpp$$'
tidy: build
	run-clang-tidy -p $(BUILD) -j $(JOBS) -quiet -extra-arg=-Wno-unknown-warning-option \
	  $(TIDY_SOURCES)

# The program and its database below the program folder, made when missing; then it starts.
DATABASE = $(BUILD)/bin/database/RuviviveVedoridirozu.mdb
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target brantisol create_database
	@if [ ! -f $(DATABASE) ]; then \
	  if [ -n "$$BRANTISOL_ROOT_PASSWORD" ]; then \
	    echo "The password of the user \"root\" is taken from BRANTISOL_ROOT_PASSWORD."; \
	  else \
	    echo "BRANTISOL_ROOT_PASSWORD is not set: the password of the user \"root\" is made now and shown once below."; \
	  fi; \
	  $(BUILD)/app/core/database/brantisol-create-database $(DATABASE); \
	fi
	$(BUILD)/bin/brantisol

clean:
	rm -rf $(BUILD)
