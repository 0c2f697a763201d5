// `compute instances create <InstanceName> --image <ImageName> --network <NetworkName[:IPAddress]>`:
// every named resource is checked before anything is sent, and all option problems are reported
// at once.

#include <algorithm>

#include "platform/http/headers.h"
#include "platform/textio/base64.h"
#include "quorva/cmd/instances/options.h"
#include "quorva/cmd/instances/verbs.h"
#include "quorva/config/command_cloud.h"
#include "quorva/global/global.h"
#include "quorva/global/storage_types.h"
#include "quorva/images/images.h"
#include "quorva/instances/instances.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_options.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/networks/networks.h"
#include "quorva/pgroups/pgroups.h"
#include "quorva/sshkeys/sshkeys.h"
#include "quorva/syspools/syspools.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/completion/images.h"
#include "quorva/util/completion/pgroups.h"
#include "quorva/util/completion/spps.h"
#include "quorva/util/named_params.h"
#include "quorva/util/read_file.h"
#include "quorva/volumes/volumes.h"

namespace quorva::cmd::instances {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// Checks and sends the request that creates one or more VM instances. create fills one request
// body from the flags in a fixed order: replicant options, processors and (with the spp feature)
// the processor pool, placement group, image and storage type, volumes, networks, SSH key, user
// data and pin policy. Each check adds to a shared Problems text instead of stopping. The run ends
// early without a cloud ID, or when a given storage type is not active in the region. Otherwise it
// reports every gathered problem in one error, or reads the licenses and hands the body to
// createVMInstance. kDefaultPool is the pool name --spp may not take.
constexpr std::string_view kDefaultPool = "DefaultPool";

// Exact, case-sensitive membership test.
bool OneOf(const std::string& value, const std::vector<std::string>& words) {
  return std::find(words.begin(), words.end(), value) != words.end();
}

// The problems found so far, each ending in a line break.
class Problems {
 public:
  // A catalog text, which gets its line break here.
  void Add(platform::values::OwnArg text) { text_ += std::move(text).Take() + "\n"; }
  // A fixed text that carries its own line break.
  void AddLine(platform::values::OwnArg text) { text_ += std::move(text).Take(); }
  bool Empty() const { return text_.text.empty(); }
  const msgs::OwnText& Text() const { return text_; }

 private:
  // One text holds all problems, so they are logged together in a single error.
  msgs::OwnText text_;
};

// The flags of create, as the command defined them; spp and virtualCores only while the feature
// "spp" is on.
struct CreateFlags {
  const Flag& cores;
  const Flag& procType;
  const Flag& memory;
  const Flag& keypair;
  const Flag& volume;
  const Flag& network;
  const Flag& license;
  const Flag& dwsUsers;
  const Flag& storageType;
  const Flag& sysType;
  const Flag& image;
  const Flag& replicants;
  const Flag& namingScheme;
  const Flag& affinityPolicy;
  const Flag& pinPolicy;
  const Flag& userData;
  const Flag& placementGroup;
  // Null when the spp feature was off at build time. processorPool tests each pointer before use.
  const Flag* spp;
  const Flag* virtualCores;
};

// A stock image is one whose imageType in the cloud instance is exactly "stock".
bool isStockImage(const std::string& cloudID, const std::string& image) {
  // A failed describe, or missing specifications, counts as not stock, so the stock rules then do
  // not apply.
  auto found = images::Service->Describe(cloudID, image, false);
  return found && found->image.Specifications && found->image.Specifications->ImageType == "stock";
}

// The user data as sent: base64 text unchanged, anything else encoded. The text itself never
// reaches the log.
std::string prepareUserData(const std::string& text) {
  // A value here means the text is not valid base64, and it holds the offset of the first bad
  // byte. Only that offset is logged, and the text is encoded. Any text this check accepts is sent
  // as read, without a second encoding.
  if (auto at = platform::textio::Base64InvalidAt(text)) {
    Log.Debugf("User data file was not uuencoded, as decgding generates this error=%v",
               "illegal base64 data at input byte " + std::to_string(*at));
    return platform::textio::Base64Encode(text);
  }
  Log.Debug("User data file is already base64-encoded: sent as read");
  return text;
}

// Sends the request and prints each instance the service reports as being created.
std::expected<void, Error> createVMInstance(const std::string& cloudID,
                                            const models::VVMInstanceCreate& body) {
  Log.Debug("createVMInstance");
  auto created = quorva::instances::Service->Create(cloudID, body);
  if (!created) return std::unexpected(created.error());
  // A successful call with no list is still a failure, because nothing was created.
  if (!*created) {
    const msgs::OwnText none = msgs::GetNoCreated("VM Instance");
    Log.Debug(none);
    return std::unexpected(Error(none));
  }
  const models::VVMInstanceList& list = **created;
  msgs::OwnText failures;
  // Each empty entry is logged at once and also collected, so two empty entries among three give
  // two lines in the returned error.
  auto failed = [&] {
    const msgs::OwnText empty = msgs::GetEmptyCreated("VM Instance");
    Log.Error(empty);
    failures += empty + "\n";
  };
  // A single instance must carry a non-empty instance ID. With several, as when --replicants is
  // above 1, each entry is reported by server name instead.
  if (list.size() == 1) {
    const auto& one = list.front();
    if (one && one->VvmInstanceID && !one->VvmInstanceID->empty()) {
      Log.Info(msgs::GetCreatedNotImmediate(*one->VvmInstanceID, "VM Instance"));
    } else {
      failed();
    }
  } else {
    for (const auto& vm : list) {
      if (vm && vm->ServerName) {
        Log.Info(msgs::GetPerformingOperationOf("create", *vm->ServerName, "VM Instance"));
      } else {
        failed();
      }
    }
  }
  // Instances that were reported stay printed even when other entries failed. The call still fails
  // if any entry was empty.
  if (!failures.text.empty()) return std::unexpected(Error(failures));
  return {};
}

// A replicant option: a value outside words is a problem; with more than one replicant an empty
// value takes the fallback.
std::string replicantOption(const Flag& option, const Flag& replicants, const std::vector<std::string>& words,
                            const std::string& fallback, Problems& problems) {
  std::string value = option.String();
  // An invalid value is recorded but still returned. The run ends later on the gathered problem.
  if (!value.empty() && !OneOf(value, words))
    problems.Add(msgs::IncorrectOptionMustBeOneOf("--" + option.Name(), value, words));
  // Worked case: --replicants 3 with no --namingScheme gives "suffix". With the default of 1 the
  // value stays empty and is not sent.
  if (replicants.Float() > 1 && value.empty()) value = fallback;
  return value;
}

// --spp and --virtualCores, which count whenever they are written; the pool may change the
// processor type.
void processorPool(const CreateFlags& flags, double cores, models::VVMInstanceCreate& body,
                   Problems& problems) {
  const Flag* sppFlag = flags.spp;
  const Flag* vcFlag = flags.virtualCores;
  // Changed means the flag was written on the command line, so --spp "" still counts and is
  // reported as having no value.
  const bool sppGiven = sppFlag && sppFlag->Changed();
  if (sppGiven) {
    const std::string& spp = sppFlag->String();
    if (spp.empty()) problems.AddLine("Option \"--spp\" specified but no value given\n");
    // The comparison ignores ASCII case, so "defaultpool" is rejected just like "DefaultPool".
    if (platform::http::EqualFoldAscii(spp, kDefaultPool)) {
      problems.AddLine(platform::values::OwnTextf("name \"%s\" may not case-insensitive match \"%s\"\n", spp,
                                                  kDefaultPool));
    }
    // A pool forces a shared processor type only when --procType was not written. A written type
    // is kept.
    if (!flags.procType.Changed()) body.ProcType = "shared";
    if (!spp.empty()) body.SppNameOrID = spp;
  }
  if (vcFlag && vcFlag->Changed()) {
    const std::int64_t virtualCores = vcFlag->Int();
    // --virtualCores without --spp is a problem, but the value is still placed in the body. The
    // gathered problem ends the run before anything is sent.
    if (!sppGiven)
      problems.AddLine("Option \"--virtualCores\" may only be specified when \"--spp\" is specified.\n");
    // Cores come as a float and virtual cores as an integer: --cores 2.5 --virtualCores 2 is
    // rejected, while --cores 2 --virtualCores 2 passes.
    if (cores > static_cast<double>(virtualCores)) {
      problems.AddLine(platform::values::OwnTextf(
          "Option \"--virtualCores\" must be greater or equal to than \"--cores %v\"\n", cores));
    }
    body.VirtualCores = models::VirtualCores{};
    body.VirtualCores->Assigned = virtualCores;
  }
}

// The storage type to send: the one given, which a stock image needs active in the region, or the
// region's default for a stock image. Nothing when the run must end at once.
std::optional<std::string> storageTypeFor(const global::RegionStorage& region, std::string given,
                                          const std::string& image, bool stock, Problems& problems) {
  // There are four cases. A type given for a non-stock image is a problem. A type given for a
  // stock image must be active in the region. With no type, a stock image takes the region
  // default, or gets a problem if the region has none. With no type and a non-stock image, the
  // type stays empty.
  if (!given.empty() && !stock) {
    problems.Add(msgs::GetNoStockImageStorageNotRequired(image));
  } else if (!given.empty()) {
    const std::vector<std::string> active = global::GetActiveStoragesTypeFromRegion(region.types);
    if (!OneOf(given, active)) {
      // This case is logged at once and ends the run, without reporting the problems gathered so
      // far.
      Log.Error(msgs::IncorrectOptionMustBeOneOf("--storagetype", given, active) + "\n");
      return std::nullopt;
    }
  } else if (stock) {
    if (region.defaultType && !region.defaultType->Type.empty()) return region.defaultType->Type;
    problems.Add(msgs::GetNeedStorageTypeIfStockImage(image));
  }
  return given;
}

// Volumes (of the storage type, when there is one), networks and the SSH key, each value tested.
void checkResources(const CreateFlags& flags, const std::string& cloudID, const std::string& storageType,
                    Problems& problems) {
  // The storage type decided earlier filters the volume check, so a stock image's region default
  // also applies here. An empty type tests the volume alone.
  for (const auto& v : flags.volume.StringList()) {
    if (auto valid = quorva::volumes::Service->Valid(cloudID, v, storageType); !valid) {
      problems.Add(msgs::GetOptionIncorrectValue("--volume", v, valid.error()));
    }
  }
  for (const auto& n : flags.network.StringList()) {
    // Only the network part returned by networkOf is tested, not the address after it.
    if (auto valid = networks::Service->Valid(cloudID, networkOf(n)); !valid) {
      problems.Add(msgs::GetOptionIncorrectValue("--network", n, valid.error()));
    }
  }
  const std::string& keypair = flags.keypair.String();
  // An empty key name is not tested and is sent empty.
  if (!keypair.empty()) {
    if (auto valid = sshkeys::Service->Valid(keypair); !valid) {
      problems.Add(msgs::GetOptionIncorrectValue("--keypair", keypair, valid.error()));
    }
  }
}

// The pin policy to send: one of the three words, else none (logged at once and gathered).
std::string pinPolicyOf(const Flag& pinPolicyFlag, Problems& problems) {
  std::string pinPolicy = pinPolicyFlag.String();
  // The match is case-sensitive, so "Hard" is refused. The flag's default "none" passes.
  if (!pinPolicy.empty() && pinPolicy != "hard" && pinPolicy != "none" && pinPolicy != "soft") {
    // The bad value is logged at once, and the allowed words go into the gathered problems.
    Log.Error(msgs::GetInvalidValue("--pinPolicy", pinPolicy));
    problems.Add(msgs::OptionMustBeOneOf("--pinPolicy", {"none", "soft", "hard"}));
    // Cleared so the body carries no invalid word. The run will still end on the gathered problem.
    pinPolicy.clear();
  }
  Log.Debugf("pinPolicy=%v", pinPolicy);
  return pinPolicy;
}

RunResult create(const CreateFlags& flags, const std::vector<std::string>& args) {
  Log.Debug("create");
  // The account's region storage is read first, before the cloud ID, and it decides the storage
  // type below.
  const global::RegionStorage region =
      global::Service->GetStorageTypeFromCloudRegion(userprefs::Prefs().GetAccountID());
  const std::string& name = args[0];
  auto cloud = config::CommandCloudID();
  // Without a configured cloud instance the run ends before any check.
  if (!cloud) return 1;
  const std::string& cloudID = *cloud;
  Problems problems;
  models::VVMInstanceCreate body;
  body.ServerName = name;

  const std::string scheme =
      replicantOption(flags.namingScheme, flags.replicants, {"prefix", "suffix"}, "suffix", problems);
  const std::string affinity = replicantOption(flags.affinityPolicy, flags.replicants,
                                               {"none", "affinity", "anti-affinity"}, "none", problems);
  if (!scheme.empty()) body.ReplicantNamingScheme = scheme;
  if (!affinity.empty()) body.ReplicantAffinityPolicy = affinity;
  // Sent as a float, as the flag defines it.
  body.Replicants = flags.replicants.Float();

  body.Processors = flags.cores.Float();
  body.ProcType = flags.procType.String();
  body.Memory = flags.memory.Float();
  body.SysType = flags.sysType.String();
  syspools::Service->MustBeValid(cloudID, body.SysType);
  // Runs only while the feature is on. The processor count it compares against was set just above.
  if (userprefs::Prefs().IsFeatureEnabled("spp")) processorPool(flags, *body.Processors, body, problems);

  const std::string& placementGroup = flags.placementGroup.String();
  // The placement group sent is the value MustBeValid returns, not the raw flag text.
  if (!placementGroup.empty()) body.PlacementGroup = pgroups::Service->MustBeValid(cloudID, placementGroup);

  const std::string& image = flags.image.String();
  bool stock = false;
  if (!image.empty()) {
    if (auto valid = images::Service->Valid(cloudID, image, false); !valid) {
      problems.Add(msgs::GetOptionIncorrectValue("--image", image, valid.error()));
    }
    // Whether the image is stock is looked up even when the validity check failed; isStockImage
    // then gives false.
    stock = isStockImage(cloudID, image);
  }
  body.ImageID = image;
  auto storageType = storageTypeFor(region, flags.storageType.String(), image, stock, problems);
  // Only the case of a storage type that is not active in the region ends the run here.
  if (!storageType) return 1;
  body.StorageType = *storageType;

  // Volumes, networks and the key are checked after the storage type is settled, because volumes
  // are filtered by that type.
  checkResources(flags, cloudID, body.StorageType, problems);
  body.VolumeIDs = flags.volume.StringList();
  body.KeyPairName = flags.keypair.String();

  const std::string& userDataFile = flags.userData.String();
  if (!userDataFile.empty()) {
    // The file is read up to the user-data size limit. A failed read is gathered like any other
    // problem.
    if (auto text = util::ReadFile(userDataFile, util::kUserDataFileLimit); !text) {
      problems.Add(msgs::GetUnableToPerformOp("read", userDataFile, text.error()));
    } else {
      body.UserData = prepareUserData(*text);
    }
  }

  body.Networks.emplace();
  // Networks is always set. Each NetworkName[:IPAddress] value becomes one entry, in the order
  // given.
  for (auto& n : buildNetworks(flags.network.StringList())) body.Networks->emplace_back(std::move(n));
  body.PinPolicy = pinPolicyOf(flags.pinPolicy, problems);

  // All gathered problems go out in one error, and nothing is sent.
  if (!problems.Empty()) {
    Log.Error(msgs::GetCannotGetCreated(name, "VM Instance(s)", problems.Text()));
    return 1;
  }

  // Licenses are validated only after every other check has passed, and are sent only when a value
  // was given.
  auto [licenses, licenseWords] = validateLicenses(flags.license, flags.dwsUsers);
  Log.Debugf("softwareLicenses=%v", licenses.MarshalBinary().value_or(""));
  if (!licenseWords.empty()) body.SoftwareLicenses = licenses;

  if (auto sent = createVMInstance(cloudID, body); !sent) {
    // Any error from createVMInstance, including the gathered empty entries, is reported once
    // against the instance name.
    Log.Error(msgs::GetErrorWhileDoing("create", name, "VM Instance", sent.error()));
    return 1;
  }
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewCreateCmd() {
  auto cmd = std::make_unique<Command>(
      "create <InstanceName> --image <ImageName> --network <NetworkName[:IPAddress]>");
  cmd->shortText = Localize("QuorvaInstanceCreateShort", "Create a VM Instance");
  cmd->longText = Localize("QuorvaInstanceCreateLong",
                           "\n Create a VM Instance\n\n Most of the flags have default values, but you must "
                           "enter the VM name\n to be "
                           "created, and mandatory image and network names.\n\n You can list the images of "
                           "your Cloud by running:\n\n    "
                           "quorva compute images list\n\n\n You can list the available networks by "
                           "running\n\n    quorva compute  "
                           "networks list\n\n\n You can list the system types available to your cloud by "
                           "running\n\n    quorva compute "
                           "clouds syspools\n\n\n Creating a new VM instance can take a few minutes to "
                           "fully\n complete. You can look at "
                           "the state of the VM by running\n\n     quorva compute instances describe\n\n");
  // Exactly one named argument is taken: the instance name.
  cmd->args = util::CheckNamedParams({{"InstanceName", "one"}});
  auto& cores = flagCores(*cmd);
  auto& procType = flagProcType(*cmd);
  auto& memory = flagMemory(*cmd);
  auto& keypair = flagKeypair(*cmd);
  auto& volume = flagVolume(*cmd);
  auto& network = flagNetwork(*cmd).Required();
  auto& license = flagLicenses(*cmd);
  auto& dwsUsers = flagDwsUsers(*cmd);
  auto& flags = cmd->Flags();
  auto& storageType = flags.String(
      "storagetype", "T", "",
      Localize(
          "QuorvaInstanceCreateStorageType",
          "Storage type for VMInstance deployment (required only if image is a \"stock\" image - default "
          "value set).\nStorage type depends on the region of your cloud and can only be set from a "
          "short list of available values.\nYou can list the available storage types and the default "
          "storage type for your cloud by running the \"quorva compute clouds describe\" command."));
  auto& sysType = flags.String("systype", "S", "q970", "System type. See note above.");
  auto& image =
      flags
          .String("image", "i", "",
                  Localize(
                      "QuorvaInstanceCreateParamImage",
                      "Image to allocate to the VM Instance (note that 'ImageID' or 'ImageName' can be used) "
                      "(required)"))
          .Required()
          .Complete(util::completion::ValidArgsImages);
  // A float with default 1, so replicant naming and affinity get their fallbacks only when the
  // value is above 1.
  auto& replicants = flags.Float("replicants", "r", 1,
                                 Localize("QuorvaInstanceCreateParamReplicants", "Number of replicants"));
  auto& namingScheme = flags.String(
      "namingScheme", "s", "",
      Localize("QuorvaInstanceCreateParamReplicantNaminScheme",
               "Replicants naming scheme (must be one of {\"prefix\", \"suffix\"}) (default \"suffix\")"));
  auto& affinityPolicy =
      flags.String("affinityPolicy", "a", "",
                   Localize("QuorvaInstanceCreateParamAffinityPolicy",
                            "Affinity policy for replicants being created (must be one of {\"affinity\", "
                            "\"anti-affinity\", \"none\"}) (default \"none\")"));
  // The default is "none", which pinPolicyOf accepts.
  auto& pinPolicy =
      flags.String("pinPolicy", "P", "none",
                   Localize("QuorvaInstanceCreateParamPinPolicy",
                            "VM pinning policy (must be one of {\"none\", \"soft\", \"hard\"})"));
  auto& userData = flags.String(
      "userdata", "u", "",
      Localize("QuorvaInstanceCreateParamUserData",
               "Cloud-init user defined data file (optional, if necessary data are uuencoded before being "
               "sent)"));
  auto& placementGroup = flags.String("placementGroup", "g", "", "Placement group for VM.")
                             .Complete(util::completion::ValidArgsPlacementGroups);
  // These stay null unless the spp feature is on when the command is built.
  const Flag* spp = nullptr;
  const Flag* virtualCores = nullptr;
  if (userprefs::Prefs().IsFeatureEnabled("spp")) {
    spp = &flags
               .String("spp", "", "",
                       "Assign to Shared Processor Pool with given name/ID.  This is mutually exclusive with "
                       "--placementGroup and/or --affinityPolicy")
               .Complete(util::completion::ValidArgsSPPs);
    virtualCores = &flags.Int(
        "virtualCores", "", 0,
        "For a VM instance within an SPP, set the Virtual Cores.\nThis must be greater than or equal to the "
        "--cores\nand has further constraints based on the given --systype.");
  }
  // Runs after parsing and before run, with the license and DWS-user flags.
  cmd->preRun = [&license, &dwsUsers](Command&, const std::vector<std::string>&) {
    maybeRequireDWSUsers(license, dwsUsers);
  };
  // Designated initializers keep each reference on the member of the same name.
  const CreateFlags given{.cores = cores,
                          .procType = procType,
                          .memory = memory,
                          .keypair = keypair,
                          .volume = volume,
                          .network = network,
                          .license = license,
                          .dwsUsers = dwsUsers,
                          .storageType = storageType,
                          .sysType = sysType,
                          .image = image,
                          .replicants = replicants,
                          .namingScheme = namingScheme,
                          .affinityPolicy = affinityPolicy,
                          .pinPolicy = pinPolicy,
                          .userData = userData,
                          .placementGroup = placementGroup,
                          .spp = spp,
                          .virtualCores = virtualCores};
  cmd->run = [given](Command&, const std::vector<std::string>& args) { return create(given, args); };
  return cmd;
}

}  // namespace quorva::cmd::instances
