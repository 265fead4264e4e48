/*
 * Runs the JNI bridge against Java host classes in a real VM and compares what the Java side
 * recorded with what was asked for. Tables of hosts, links and failures drive the tests, most of
 * which go through invoke and expectedRecord. The fixture collects logged errors and fails on JNI
 * misuse the VM printed. Two measuring tools look at references: one finds local references left
 * behind by provoking the VM's capacity report, the other counts global references by swapping the
 * JNI function table. The Java log and the VM's output buffer outlive a test, so they are emptied
 * between checks.
 */
#include "app/host/JniHostBridge.h"

#include "engine/core/Log.h"
#include "tests/host/HostCallLog.h"
#include "tests/host/JavaVmEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kActivityClass = "org/tidyhouse/app/HostActivity";
constexpr const char* kBaseClass = "org/tidyhouse/app/HostActivityBase";
constexpr const char* kActivityWithoutHideBanner = "org/tidyhouse/app/HostActivityWithoutHideBanner";
constexpr const char* kMissingClass = "org/tidyhouse/app/NoSuchHost";
constexpr const char* kStoreLink = "https://play.google.com/store/apps/details?id=org.tidyhouse.game";

// Calls the bridge method; the answer is isInterstialClosed's, nullopt for the others.
std::optional<bool> invoke(HostBridge& bridge, HostMethod method) {
    switch (method) {
        case HostMethod::ShowAddBanner: bridge.showAddBanner(); break;
        case HostMethod::HideAddBanner: bridge.hideAddBanner(); break;
        case HostMethod::RequestNewInterstitial: bridge.requestNewInterstitial(); break;
        case HostMethod::ShowAdmobInterstitial: bridge.showAdmobInterstitial(); break;
        case HostMethod::IsInterstialClosed: return bridge.isInterstialClosed();
        case HostMethod::ShowExitDialogue: bridge.showExitDialogue(); break;
        case HostMethod::OpenURL: bridge.openURL(kStoreLink); break;
    }
    return std::nullopt;
}

// What the Java host records for invoke(bridge, method).
std::string expectedRecord(HostMethod method) {
    // Built from the same method table the tests loop over: a method without an argument gives
    // just its name, and OpenURL gives its name, a space and kStoreLink, the link invoke passes.
    std::string record(hostMethodInfo(method).name);
    if (method == HostMethod::OpenURL) record += std::string(" ") + kStoreLink;
    return record;
}

class JniHostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These must stop the test at once: the reset below goes through env_ and the class that
        // log_ found.
        ASSERT_NE(env_, nullptr) << "the test VM is not running on this thread";
        ASSERT_TRUE(log_.found());
        log_.reset();
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // fixture is destroyed. Only errors are kept; other kinds of message are dropped while a
        // test runs.
        previousSink_ = engine::setLogSink([this](engine::LogKind kind, std::string_view text) {
            if (kind == engine::LogKind::Error) errors_.emplace_back(text);
        });
    }

    void TearDown() override {
        engine::setLogSink(std::move(previousSink_));
        // Taking the output also empties the buffer, so the next test is not blamed for what this
        // one printed.
        const std::string vmOutput = JavaVmEnvironment::takeVmOutput();
        // -Xcheck:jni's reports of JNI misuse.
        EXPECT_EQ(vmOutput.find("WARNING"), std::string::npos) << vmOutput;
    }

    // Fails when an exception is left pending, and clears it so later checks start clean.
    void expectNoPendingException() {
        EXPECT_FALSE(env_->ExceptionCheck()) << "an exception was left pending";
        env_->ExceptionClear();
    }

    // Declared before log_, because members are initialised in this order and log_ is built from
    // env_.
    JNIEnv* env_ = JavaVmEnvironment::env();
    HostCallLog log_{env_};
    std::vector<std::string> errors_;

private:
    engine::LogSink previousSink_;
};

struct HostCase {
    const char* label;
    const char* activityClass;
    const char* baseClass;
    // The methods this host lacks: the bridge must skip them without a record, an answer or a
    // logged error.
    std::set<HostMethod> missing;
};

// The rows show where the bridge looks: without the base class only OpenURL is lost, so the other
// methods come from the activity class. The uses of fixed indexes in the global reference test
// depend on the order of the first three rows.
const HostCase kHostCases[] = {
    {"complete host", kActivityClass, kBaseClass, {}},
    {"no host classes at all",
     kMissingClass,
     kMissingClass,
     {HostMethod::ShowAddBanner, HostMethod::HideAddBanner, HostMethod::RequestNewInterstitial,
      HostMethod::ShowAdmobInterstitial, HostMethod::IsInterstialClosed, HostMethod::ShowExitDialogue,
      HostMethod::OpenURL}},
    {"no base class", kActivityClass, kMissingClass, {HostMethod::OpenURL}},
    {"activity without hideAddBanner", kActivityWithoutHideBanner, kBaseClass, {HostMethod::HideAddBanner}},
};

TEST_F(JniHostBridgeTest, CallsEachPresentMethodAndSkipsMissingOnesSilently) {
    for (const HostCase& host : kHostCases) {
        JniHostBridge bridge(env_, host.activityClass, host.baseClass);
        for (const HostMethodInfo& info : kHostMethods) {
            SCOPED_TRACE(std::string(host.label) + ": " + std::string(info.name));
            // Emptied for each method, so that the comparison below sees this one call and nothing
            // from the round before.
            log_.reset();
            const std::optional<bool> answer = invoke(bridge, info.method);
            expectNoPendingException();

            const bool missing = host.missing.count(info.method) > 0;
            const std::vector<std::string> expected =
                missing ? std::vector<std::string>{} : std::vector<std::string>{expectedRecord(info.method)};
            EXPECT_EQ(log_.calls(), expected);
            // A present method must answer false here and a missing one nullopt, so that a caller
            // can tell "not closed" from "no answer".
            if (info.method == HostMethod::IsInterstialClosed) {
                EXPECT_EQ(answer, missing ? std::nullopt : std::optional<bool>(false));
            }
        }
    }
    // Checked once after all hosts: errors_ is not cleared in the loops, so a single error from
    // any call would show here.
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

TEST_F(JniHostBridgeTest, DefaultClassPathsComeFromTheBuildSettings) {
    JniHostBridge bridge(env_);
    bridge.showAddBanner();
    bridge.openURL(kStoreLink);
    EXPECT_EQ(log_.calls(), (std::vector<std::string>{"showAddBanner", std::string("openURL ") + kStoreLink}));
}

TEST_F(JniHostBridgeTest, InterstitialClosedAnswersWhatTheJavaSideSets) {
    JniHostBridge bridge(env_, kActivityClass, kBaseClass);
    // The value changes in both directions on one bridge, so an answer remembered from an earlier
    // call would fail.
    for (const bool closed : {true, false, true}) {
        log_.setInterstitialClosed(closed);
        EXPECT_EQ(bridge.isInterstialClosed(), std::optional<bool>(closed));
    }
}

TEST_F(JniHostBridgeTest, OpenUrlPassesTheLinkExactly) {
    // Percent escapes, ampersands and a scheme other than https must all arrive as written,
    // neither decoded nor escaped again.
    const std::string links[] = {
        kStoreLink,
        "https://play.google.com/store/apps/dev?id=Tidy%20House%20Games&hl=en_GB",
        "https://play.google.com/store/search?q=pub%3A%22Tidy%20House%20Games%22&c=apps",
        "market://details?id=org.tidyhouse.game",
        "",
    };
    JniHostBridge bridge(env_, kActivityClass, kBaseClass);
    for (const std::string& link : links) {
        SCOPED_TRACE(link);
        log_.reset();
        bridge.openURL(link);
        expectNoPendingException();
        EXPECT_EQ(log_.calls(), std::vector<std::string>{"openURL " + link});
    }
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

TEST_F(JniHostBridgeTest, OpenUrlRefusesLinksThatAreNotPlainAscii) {
    using namespace std::string_literals;
    // The first literal is split because a hex escape takes in all hex digits after it, and the b
    // and e of "bel" are such digits. The s suffix keeps the full length: the last link has 23
    // characters, where a plain C string would end after 21.
    const std::string links[] = {
        "https://example.org/m\xc3\xb6"
        "bel"s,                                   // two-byte UTF-8
        "https://example.org/\xf0\x9f\xa7\xb8"s,  // four-byte UTF-8, which modified UTF-8 spells otherwise
        "https://example.org/\xc0\x80"s,          // the modified-UTF-8 NUL
        "https://example.org/\xff\xfe"s,          // not UTF-8 at all
        "https://example.org/a\0b"s,              // an embedded NUL would cut the link short
    };
    JniHostBridge bridge(env_, kActivityClass, kBaseClass);
    for (const std::string& link : links) {
        SCOPED_TRACE(testing::PrintToString(link));
        errors_.clear();
        bridge.openURL(link);
        expectNoPendingException();
        // The log is not reset in this loop, so it must stay empty over all the refused links so
        // far.
        EXPECT_TRUE(log_.calls().empty());
        EXPECT_EQ(errors_.size(), 1u);
    }
    // A refusal must not spoil the bridge: the next good link gets through, and it is the only
    // call recorded.
    bridge.openURL(kStoreLink);
    EXPECT_EQ(log_.calls(), std::vector<std::string>{std::string("openURL ") + kStoreLink});
}

TEST_F(JniHostBridgeTest, JavaExceptionIsLoggedAndClearedAndTheBridgeGoesOn) {
    struct Failure {
        bool undescribable;
        std::string loggedAs;  // after the method name
    };
    // An exception that can be described is logged with its message; for one that cannot, the
    // bridge must log a fixed text instead of failing a second time.
    const Failure failures[] = {
        {false, "failed on purpose"},
        {true, "(undescribable exception)"},
    };
    JniHostBridge bridge(env_, kActivityClass, kBaseClass);
    for (const Failure& failure : failures) {
        for (const HostMethodInfo& info : kHostMethods) {
            const std::string name(info.name);
            SCOPED_TRACE(name + (failure.undescribable ? ", undescribable" : ""));
            log_.reset();
            log_.setFailingMethod(name, failure.undescribable);
            errors_.clear();

            const std::optional<bool> answer = invoke(bridge, info.method);
            expectNoPendingException();
            // The call is recorded although it throws, which proves that the exception came from
            // the host method and not from a failed lookup.
            EXPECT_EQ(log_.calls(), std::vector<std::string>{expectedRecord(info.method)});
            EXPECT_EQ(answer, std::nullopt);
            // Stops here on any other count, since the lines below read errors_[0].
            ASSERT_EQ(errors_.size(), 1u);
            EXPECT_NE(errors_[0].find(name), std::string::npos) << errors_[0];
            EXPECT_NE(errors_[0].find(failure.loggedAs), std::string::npos) << errors_[0];

            log_.setFailingMethod("");
            bridge.showExitDialogue();
            expectNoPendingException();
            // Only the last record is compared, because the log still holds the failed call before
            // it.
            EXPECT_EQ(log_.calls().back(), "showExitDialogue");
        }
    }
}

TEST_F(JniHostBridgeTest, ExceptionLeftPendingByOtherCodeIsClearedBeforeTheCall) {
    JniHostBridge bridge(env_, kActivityClass, kBaseClass);
    jclass error = env_->FindClass("java/lang/IllegalStateException");
    ASSERT_NE(error, nullptr);
    // The exception stays pending from here on. DeleteLocalRef is among the few JNI functions
    // allowed in that state, so the reference can still be released.
    env_->ThrowNew(error, "left by someone else");
    env_->DeleteLocalRef(error);

    bridge.showAddBanner();
    expectNoPendingException();
    EXPECT_EQ(log_.calls(), std::vector<std::string>{"showAddBanner"});
    // The foreign exception is logged once rather than dropped, and the call above still reached
    // the host.
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("left by someone else"), std::string::npos) << errors_[0];
}

TEST_F(JniHostBridgeTest, CallsWithoutAnAttachedThreadOrVmAreSkipped) {
    // Built with this thread's JNIEnv, which is not valid on another thread, so the bridge has to
    // notice that its caller is not attached.
    JniHostBridge attached(env_, kActivityClass, kBaseClass);
    JniHostBridge withoutVm(nullptr, kActivityClass, kBaseClass);
    std::vector<std::optional<bool>> answers;
    std::thread unattached([&] {
        for (const HostMethodInfo& info : kHostMethods) answers.push_back(invoke(attached, info.method));
    });
    // The thread writes to answers without a lock; joining it first makes the later writes and
    // reads here sound.
    unattached.join();
    for (const HostMethodInfo& info : kHostMethods) answers.push_back(invoke(withoutVm, info.method));

    EXPECT_TRUE(log_.calls().empty());
    for (const std::optional<bool>& answer : answers) EXPECT_EQ(answer, std::nullopt);
}

// The local references `call` leaves in its caller's frame. -Xcheck:jni reports a frame that
// holds more local references than its capacity plus a slack of its own choosing; each
// reference left behind brings that report one probe reference sooner.
int localReferencesLeftBy(JNIEnv* env, const std::function<void()>& call) {
    constexpr int kMaxProbes = 1000;
    // Returns how many probe strings it takes, after running `first` in a new local frame, until
    // the VM reports the frame as too full. The new frame keeps references made earlier out of the
    // count.
    const auto probesUntilReport = [env](const std::function<void()>& first) {
        EXPECT_EQ(env->PushLocalFrame(1), JNI_OK);
        first();
        // The call itself must print nothing. A report already made here would otherwise be taken
        // out of the buffer and missed by the loop below.
        EXPECT_EQ(JavaVmEnvironment::takeVmOutput(), "");
        int probes = 0;
        // The output is taken before each further probe, so the count includes the probe that
        // caused the report. Taking it also uses the report up, so that TearDown does not find it.
        // The limit ends the loop if no report comes.
        while (probes < kMaxProbes && JavaVmEnvironment::takeVmOutput().find("exceeds capacity") == std::string::npos) {
            env->NewStringUTF("probe");
            ++probes;
        }
        // Frees the probes and whatever `first` left behind, so that the next measurement starts
        // level.
        env->PopLocalFrame(nullptr);
        return probes;
    };
    // The reports the probes bring about are expected: they stay off stderr.
    JavaVmEnvironment::forwardVmOutput(false);
    // The VM's slack is measured rather than assumed. If the report comes after 30 probes alone
    // and after 28 following the call, the call left two references.
    const int probesAlone = probesUntilReport([] {});
    const int probesAfterCall = probesUntilReport(call);
    JavaVmEnvironment::forwardVmOutput(true);
    EXPECT_LT(probesAlone, kMaxProbes) << "-Xcheck:jni never reported the frame over capacity";
    return probesAlone - probesAfterCall;
}

TEST_F(JniHostBridgeTest, TheLocalReferenceMeasureSeesASingleReferenceLeftBehind) {
    // Checks the measure itself with known numbers of references, as a result of 0 in the other
    // tests means nothing unless a single one left behind is seen.
    EXPECT_EQ(localReferencesLeftBy(env_, [] {}), 0);
    EXPECT_EQ(localReferencesLeftBy(env_, [this] { env_->NewStringUTF("left behind"); }), 1);
    EXPECT_EQ(localReferencesLeftBy(env_,
                                    [this] {
                                        env_->NewStringUTF("left behind");
                                        env_->NewStringUTF("and another");
                                    }),
              2);
}

TEST_F(JniHostBridgeTest, NoCallLeavesALocalReferenceBehind) {
    // Both bridges are built outside the measured calls, so only the calls count. The second one
    // covers the path on which no class was found.
    JniHostBridge bridge(env_, kActivityClass, kBaseClass);
    JniHostBridge missingHost(env_, kMissingClass, kMissingClass);
    for (const HostMethodInfo& info : kHostMethods) {
        SCOPED_TRACE(std::string(info.name));
        EXPECT_EQ(localReferencesLeftBy(env_, [&] { invoke(bridge, info.method); }), 0);
        EXPECT_EQ(localReferencesLeftBy(env_, [&] { invoke(missingHost, info.method); }), 0);
        // Handling an exception creates references of its own, and the describable and
        // undescribable kinds take different paths, so both are measured.
        for (const bool undescribable : {false, true}) {
            log_.setFailingMethod(std::string(info.name), undescribable);
            EXPECT_EQ(localReferencesLeftBy(env_, [&] { invoke(bridge, info.method); }), 0) << "throwing";
            log_.setFailingMethod("");
        }
    }
    EXPECT_EQ(localReferencesLeftBy(env_,
                                    [&] {
                                        // A refused link returns by yet another path, which must
                                        // not leave a reference either.
                                        bridge.openURL("https://example.org/m\xc3\xb6"
                                                       "bel");
                                    }),
              0);
}

// keepSettings is the activity's too: the text exactly, nothing (and no word) where the host
// lacks it, a reason where the text cannot be passed or the host threw.
TEST_F(JniHostBridgeTest, KeepSettingsHandsTheTextOverOrSaysWhyItCouldNot) {
    const std::string text = "# Tidy House settings\nmusic = off\nsounds = on\ninput = taps\nfinished = Garden\n";
    struct Case {
        const char* label;
        const char* activityClass;
        std::string text;
        bool throws;
        // `reaches` means the Java host recorded the text, `refused` that keepSettings returned a
        // reason. Both hold when the host throws, since it records the call first.
        bool reaches, refused;
        size_t errors;
    };
    // The outcomes differ in who is told: a throwing host gives a reason and one logged error,
    // text that is not ASCII gives a reason and no error, unlike openURL, and a missing method or
    // class gives neither.
    const Case cases[] = {
        {"kept", kActivityClass, text, false, true, false, 0},
        {"no keepSettings", kActivityWithoutHideBanner, text, false, false, false, 0},
        {"no host", kMissingClass, text, false, false, false, 0},
        {"throws", kActivityClass, text, true, true, true, 1},
        {"not plain ASCII", kActivityClass,
         "finished = K\xc3\xbc"
         "che\n",
         false, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        JniHostBridge bridge(env_, c.activityClass, kBaseClass);
        log_.reset();
        log_.setFailingMethod(c.throws ? "keepSettings" : "");
        errors_.clear();
        const std::string why = bridge.keepSettings(c.text);
        expectNoPendingException();
        const std::vector<std::string> reached{"keepSettings " + c.text};
        EXPECT_EQ(log_.calls(), c.reaches ? reached : std::vector<std::string>{});
        // An empty reason covers two outcomes, text kept and method missing; only the recorded
        // calls above tell them apart.
        EXPECT_EQ(why.empty(), !c.refused) << why;
        EXPECT_EQ(errors_.size(), c.errors);
        // Calls keepSettings again, twice over with its own probes, so it comes after the checks
        // on the log and the errors.
        EXPECT_EQ(localReferencesLeftBy(env_, [&] { bridge.keepSettings(c.text); }), 0);
    }
}

// Counts the global references made and deleted through this thread's JNIEnv, by putting a
// copy of its function table with counting entries in its place (as a JVM TI agent's
// SetJNIFunctionTable does) for as long as it lives.
class GlobalReferenceCount {
public:
    // The whole table is copied first, so functions other than the two replaced ones work as
    // before. original_ is read before the table is swapped and is what the destructor puts back.
    explicit GlobalReferenceCount(JNIEnv* env) : env_(env), original_(env->functions), counting_(*env->functions) {
        counting_.NewGlobalRef = &newGlobalRef;
        counting_.DeleteGlobalRef = &deleteGlobalRef;
        current_ = this;
        env_->functions = &counting_;
    }
    ~GlobalReferenceCount() {
        // Must happen before this object goes, or the thread's JNIEnv would point at a table that
        // no longer exists.
        env_->functions = original_;
        current_ = nullptr;
    }
    // Not copyable, because the JNIEnv points at the table inside this very object.
    GlobalReferenceCount(const GlobalReferenceCount&) = delete;
    GlobalReferenceCount& operator=(const GlobalReferenceCount&) = delete;

    int made = 0, deleted = 0;

private:
    static jobject JNICALL newGlobalRef(JNIEnv* env, jobject object) {
        ++current_->made;
        // Goes through the original table: a call through env would land in this function again
        // and never end.
        return current_->original_->NewGlobalRef(env, object);
    }
    static void JNICALL deleteGlobalRef(JNIEnv* env, jobject object) {
        ++current_->deleted;
        current_->original_->DeleteGlobalRef(env, object);
    }

    // Table entries are plain functions without an object, so they find the counter here. That
    // allows one living instance at a time.
    static inline GlobalReferenceCount* current_ = nullptr;
    JNIEnv* env_;
    const JNINativeInterface_* original_;
    JNINativeInterface_ counting_;
};

// The bridge holds a global reference to each class it found and deletes each one when it goes.
TEST_F(JniHostBridgeTest, EveryGlobalReferenceTheBridgeMakesIsDeletedWithIt) {
    // The number is how many classes the host has: activity and base give 2, none gives 0, and the
    // activity alone gives 1.
    const std::pair<const HostCase*, int> cases[] = {{&kHostCases[0], 2}, {&kHostCases[1], 0}, {&kHostCases[2], 1}};
    for (const auto& [host, classes] : cases) {
        SCOPED_TRACE(host->label);
        // Made before the bridge and outlives its inner scope, so both the constructor's and the
        // destructor's work is counted. The fixture's own log_ took its global reference earlier
        // and does not count.
        GlobalReferenceCount count(env_);
        {
            JniHostBridge bridge(env_, host->activityClass, host->baseClass);
            for (const HostMethodInfo& info : kHostMethods) invoke(bridge, info.method);
            // Checked after all the methods have run, so a global reference made by a call, and
            // not only by the constructor, would raise the number.
            EXPECT_EQ(count.made, classes);
            EXPECT_EQ(count.deleted, 0);
        }
        EXPECT_EQ(count.deleted, classes);
    }
}

}  // namespace
