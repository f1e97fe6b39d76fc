/*
 * Holds the word lists that company names are built from, with lookups that choose a list by
 * language, industry number or country number. The lookups return spans over constexpr arrays with
 * static storage, so no text is copied and the views stay valid for the whole run. LanguageOf
 * comes first: its result selects the roots and the bank and insurer patterns, while LegalSuffixes
 * works from the country directly. Two tables are indexed by position, so their order must follow
 * the Lang enumerators and the industry numbers. An entry repeated within a list fills more of the
 * index range and is picked more often.
 */
#include "tools/worldgen/name_parts.h"

#include <array>

namespace worldgen {
namespace {

using Words = std::span<const std::string_view>;

// Every root below is invented or an uncommon surname; none is the name of a
// well-known company. Review new entries with that in mind.
constexpr std::string_view kEnglish[] = {
    "Abbotsley", "Ackland", "Adair", "Ainsworth", "Alderney", "Allerton", "Alston",
    "Ambrose", "Ansell", "Appleby", "Ardley", "Armistead", "Ashdown", "Ashworth",
    "Atwell", "Audley", "Aylward", "Bainbridge", "Bancroft", "Barlow",
    "Barrington", "Bastow", "Beckett", "Bellamy", "Benbow", "Beresford", "Birchall",
    "Blakely", "Blythe", "Bowden", "Brackett", "Bramley", "Brennock", "Brewster",
    "Brinton", "Brockway", "Bromley", "Buckland", "Burrell", "Carden",
    "Carlow", "Carrick", "Catesby", "Chadwick", "Channing", "Chatterton",
    "Chilton", "Claybourne", "Cobden", "Colby", "Corliss", "Cotterill", "Cranleigh",
    "Crowther", "Dalby", "Danforth", "Darrow", "Delmore", "Denholm", "Dewhurst",
    "Digby", "Dorrance", "Dunmore", "Eastwick", "Ellery", "Elmore",
    "Endicott", "Esterbrook", "Everard", "Fairbairn", "Falconer", "Farnham",
    "Faulkner", "Fitzroy", "Forsythe", "Foxley", "Frobisher", "Gainsford",
    "Galloway", "Garrick", "Gilchrist", "Gladwin", "Glenister", "Goodall", "Greaves",
    "Grimshaw", "Hadley", "Halloran", "Hambleton", "Harrow", "Hartwell", "Haverford",
    "Hawksley", "Hayward", "Hazeldine", "Hendry", "Heywood", "Hillier", "Holbrook",
    "Holloway", "Hornsby", "Huxley", "Ilsley", "Jarrow", "Jessop", "Keating",
    "Kendrick", "Kenward", "Kilbride", "Kingsley", "Kinloch", "Lacey", "Lambourne",
    "Langford", "Larkin", "Latimer", "Lawton", "Leland", "Lindley", "Linwood",
    "Lockhart", "Lovell", "Lowther", "Ludlow", "Lyndon", "Mabry", "Mallory",
    "Manning", "Marlowe", "Marsden", "Mayhew", "Medway", "Merriman", "Milbourne",
    "Morland", "Mortimer", "Munro", "Nettleton", "Newbold", "Norcross", "Northam",
    "Olcott", "Ormsby", "Osgood", "Padgett", "Paxton", "Pemberton",
    "Penrose", "Pickering", "Prescott", "Quarles", "Quimby", "Radcliffe", "Ramsden",
    "Ratcliffe", "Rayburn", "Redfern", "Renwick", "Ridgeway", "Rushworth", "Rutledge",
    "Sackett", "Sandford", "Satterlee", "Seaton", "Selwyn", "Shackleton",
    "Sheldrake", "Sherwood", "Simmonds", "Slater", "Somerby",
    "Southall", "Stanhope", "Stockton", "Sutcliffe", "Tatum", "Thackeray",
    "Thornbury", "Thorne", "Tilbury", "Tolland", "Townsend", "Tremaine", "Trevelyan",
    "Tunstall", "Underhill", "Upton", "Vance", "Vickery", "Wadsworth",     "Walcott", "Warrender", "Waverley", "Wendover", "Westbrook", "Wetherell",
    "Whitcombe", "Whitlock", "Wickham", "Wilberforce", "Winslow",     "Woodhouse", "Worsley", "Yelverton", "Vantrell", "Quillon", "Zephyra", "Kestovia",
    "Orvanta", "Lumeron", "Calvora", "Trivane", "Novastra", "Helvion", "Corvanta",
    "Arctura", "Brivana", "Dravion", "Elantis", "Galvora", "Harvane", "Ionara",
    "Jexora", "Kalvera", "Lyvanta", "Morvane", "Oltara", "Pravion", "Quorvis",
    "Rexilon", "Solvane", "Tavora", "Ultren", "Velmora", "Yvanta", "Zorvane",
    "Amarys", "Bellora", "Cyntara", "Juvenna", "Halcyra", "Merivane", "Ostrava",
    "Pellucid", "Sarvell", "Tyndrel", "Wrenfield", "Aldermoor", "Bexworth", "Corrigan",
    "Dunstable", "Ebbert", "Fennimore", "Hathersage", "Inchley", "Jellicoe",
    "Kirkbride", "Loxley", "Maitland", "Oxenford", "Pettifer", "Quenby",
    "Rendell", "Stoddart", "Tattersall", "Umfreville", "Wolstenholme",
    "Yateley", "Brisco", "Cardew", "Dawlish", "Fawley", "Goring",
    "Halstead", "Ingleby", "Jephson", "Lanyon", "Mottram", "Nancarrow",
    "Orchard", "Pendry", "Rawdon", "Scarsdale", "Tregarth", "Ullswater", "Venning",
    "Whitford", "Amesbury", "Crossley", "Doughty", "Everleigh",
    "Felgate", "Gascoigne", "Hollins", "Juxon",     "Marchbank", "Needham", "Ormerod", "Pilkerton", "Rainsford", "Sallis", "Threlkeld",
};

// Root in names.cpp turns to this list when a draw falls below 0.2 while it is choosing an English
// root, which also happens for other languages from their 41st try on. Some entries have two
// words, and SymbolWords splits them: Quarry Hill Steel gives QUARRY, HILL and STEEL, so the first
// symbol tried is QUA plus HI, QUAHI.
constexpr std::string_view kPlaces[] = {
    "Amberdale", "Ashgrove", "Bramblewood", "Briarcliff", "Cedarhurst",     "Crestmoor", "Eastmarsh", "Elkhorn", "Fairhollow", "Falconridge", "Fernvale",
    "Foxmere", "Glenrock", "Greywater", "Hawkmoor", "Hollowell", "Ironbridge",
    "Larkspur", "Lowmeadow", "Marshfield", "Millbrook", "Northwind", "Oakhaven",
    "Pinecrest", "Quarry Hill", "Ravenmoor", "Redmarsh", "Ridgecrest", "Rookwood",
    "Saltmarsh", "Shadowbrook", "Silverbrook", "Stonehollow", "Stormbridge",
    "Tallowmere", "Thistledown", "Wildmere", "Willowmere", "Windmere", "Wolfhollow",
    "Yarrowdale", "Copperdale", "Elmhurst Valley", "Heron Bay", "Kettle Creek",
    "Lantern Point", "Mossbank", "Otter Creek", "Prairie Rock", "Sandhaven",
    "Three Rivers", "Wheatland Plains", "Blue Heron", "Cinder Lake",
};

// Accented letters cost two bytes each in UTF-8, and the length limit in names.cpp counts bytes.
// Mühlberg has eight letters but uses nine of the 32 bytes a name may have.
constexpr std::string_view kGerman[] = {
    "Brandauer", "Drechsler", "Eberhardt", "Falkenrath", "Gerstner", "Hallbach",
    "Isenberg", "Lindenau", "Mahlberg", "Nordhoff", "Ostermann",
    "Rautenberg", "Schallmayer", "Steinfeld", "Thalheim", "Uhlenbrock", "Vogelsang",
    "Waldeck", "Zimmerhof", "Achenbach", "Dornfeld", "Engelhardt", "Hollerbach",
    "Kranich", "Lorenzen", "Mühlberg", "Reinholt", "Schöneck", "Treuenfels",
    "Wendland", "Falkner", "Grünwalder", "Heckmann", "Jagerhof", "Kornmayer",
};

// SymbolWords folds accents to plain letters, so these roots still give ASCII symbols. Crédit
// Lavallière loses CREDIT as a filler word and keeps LAVALLIERE, whose first candidate is LAV plus
// AL, LAVAL.
constexpr std::string_view kFrench[] = {
    "Aubriac", "Beaumarais", "Chantereau", "Delorme", "Fontanel", "Gérardin",
    "Lavallière", "Marchetot", "Montclair", "Rocheval", "Sauveterre", "Vauclair",
    "Bréval", "Duroc", "Lefebvrier", "Pontarlier", "Trémont", "Castelnau",
    "Dauvergne", "Hautecour", "Maréchaux", "Valbonne",
};

constexpr std::string_view kItalian[] = {
    "Albanese", "Bellandi", "Castellani", "Ferraresi", "Orsolini",
    "Pellegrini", "Rinaldi", "Santoro", "Tornatore", "Valsecchi", "Zanardi",
    "Bertolini", "Cavallaro", "Guidotti", "Montanari", "Rossetti", "Vescovi",
};

// LanguageOf sends nine countries to this list. Root allows each entry five uses, so the 24 roots
// cover at most 120 draws before the remaining companies fall back to English ones.
constexpr std::string_view kSpanish[] = {
    "Alvarado", "Bermejo", "Cárdenas", "Echeverría", "Fuentealba", "Guzmán",
    "Ibarrola", "Lozano", "Montoya", "Navarrete", "Olmedo", "Peñalosa", "Quintanar",
    "Robledo", "Salcedo", "Toranzo", "Urquiza", "Valdivieso", "Zamora", "Arriaga",
    "Del Valle", "Escobedo", "Larrañaga", "Villaseñor",
};

constexpr std::string_view kPortuguese[] = {
    "Albuquerque", "Barreto", "Carvalhal", "Figueira", "Gonçalves", "Lacerda",
    "Macedo", "Nogueira", "Pimentel", "Queiroz", "Sampaio", "Valadares", "Brandão",
    "Medeiros",
};

// The particle counts as a word of its own in a symbol. Van Steen and Van Leeuwen both begin with
// VAN, and the next word tells them apart: VANST and VANLE.
constexpr std::string_view kDutch[] = {
    "Van Aalst", "De Wilde", "Hoogeveen", "Kuipers", "Van Leeuwen", "Meerdink",
    "Oosterhout", "Roelofs", "Van Steen", "Terpstra", "Verhagen", "Wijnberg",
};

// Five countries share these roots, although each of them has its own legal suffix. Åkerlund
// becomes AKERLUND when a symbol is made, because the folding table maps Å to A.
constexpr std::string_view kNordic[] = {
    "Ahlgren", "Bergqvist", "Dahlstrand", "Ekholm", "Fjeldstad", "Granlund",
    "Hedström", "Lindqvist", "Lundgren", "Nyström", "Sjöberg", "Strandberg",
    "Thorsen", "Vestergaard", "Åkerlund", "Holmqvist", "Kjeldsen", "Norrgård",
    "Solbakken", "Virtanen", "Haraldsen", "Mörne",
};

// Kazurai also opens one of the fixed names in names.cpp. Fixed sets its use count to 99, so Root
// does not hand it out again even though it stands in this list.
constexpr std::string_view kJapanese[] = {
    "Akanishi", "Fujimura", "Hanazono", "Ishiwata", "Kawabe", "Kurosaki",
    "Matsunaga", "Mizutani", "Morikawa", "Nakagami", "Okabe", "Sakuragi", "Shimoda",
    "Takamura", "Tsukiyama", "Uehara", "Wakamatsu", "Yamabe", "Kitaoka", "Aosora",
    "Kanemori", "Shirakawa", "Kazurai", "Hidaka", "Minase", "Tokiwa", "Asagiri",
    "Kuremachi",
};

constexpr std::string_view kKorean[] = {
    "Hanbit", "Jinwoo", "Seorin", "Haneul", "Bitna", "Donghae", "Saebom", "Cheongun",
    "Gyeoul", "Namsan", "Haeyang", "Sorabol", "Dalbit",
};

constexpr std::string_view kChinese[] = {
    "Jinhua", "Longmen", "Baiyun", "Tianrui", "Xinhai", "Qingfeng", "Hongshan",
    "Lianhe", "Shengda", "Ruihua", "Jiahe", "Kaixin", "Changxing",
    "Jinqiao", "Xiangyun", "Yongtai", "Dongcheng", "Huasheng", "Lingyun",
};

constexpr std::string_view kIndian[] = {
    "Vasundhara", "Aravali", "Sahyadri", "Shivalik", "Devika",
    "Prabhat", "Suryodaya", "Tarangini", };

constexpr std::string_view kGreek[] = {
    "Kallistos", "Argyros", "Lykouris", "Thessalos", "Mavrakis", "Pelagos", "Andritsos"};
constexpr std::string_view kTurkish[] = {
    "Karadeniz", "Bozkurt", "Erdemli", "Akdeniz", "Toroslar", "Yesilirmak", "Kuzeyli"};
constexpr std::string_view kRussian[] = {
    "Volkhov", "Belozersk", "Kamensky", "Ladoga", "Severny", "Uralsky", "Tikhvin"};
// A two-letter first word makes the first symbol candidates too short. Al Noor gives ALNO and then
// ALN, which both fail the five-letter test, and only AL plus NOO, ALNOO, has the right length.
constexpr std::string_view kArabic[] = {
    "Al Noor", "Al Masar", "Rimal", "Al Waha", "Qasr Sands", "Al Rayah", "Wadi Hira"};
constexpr std::string_view kSoutheastAsian[] = {
    "Suryaputra", "Mahakam", "Bintang", "Tayabas", "Mekong Delta", "Sri Kembara",
    "Lanna", "Cahaya", "Banahaw", "Song Lam"};
constexpr std::string_view kCentralEuropean[] = {
    "Vltavin", "Morava", "Krakowiak", "Balaton", "Ljubara", "Tatrany", "Podolski",
    "Sazava"};
// Five roots with five uses each give at most 25 draws, and a root serves an industry only once. A
// sixth company in the same industry therefore gets an English root after 40 failed tries.
constexpr std::string_view kHebrew[] = {"Arava", "Carmelim", "Galilit", "Negbah", "Shaked"};

// Roots indexes this table with the numeric value of Lang, so the entries must stand in exactly
// the order of the enumerators. A list inserted in the wrong place would still compile and would
// give every language after it the wrong roots. A new enumerator needs a new list here and a
// larger array size.
constexpr std::array<Words, 19> kRootsByLang{
    kEnglish, kGerman, kFrench, kItalian, kSpanish, kPortuguese, kDutch,
    kNordic, kJapanese, kKorean, kChinese, kIndian, kGreek, kTurkish, kRussian,
    kArabic, kSoutheastAsian, kCentralEuropean, kHebrew,
};

// Trade words by industry: index = industry number - 3, holding companies last.
constexpr std::string_view k3[] = {"Motors", "Motor Company", "Automotive", "Motor Works", "Vehicles"};
constexpr std::string_view k4[] = {"Biotech", "Biosciences", "Genomics", "Therapeutics", "Biologics", "Cell Sciences"};
constexpr std::string_view k5[] = {"Homes", "Homebuilders", "Communities", "Residential", "Home Builders"};
constexpr std::string_view k6[] = {"Building Materials", "Cement", "Aggregates", "Brick & Tile", "Roofing", "Gypsum"};
// The longest entry here can push a name over the limit by itself. Wolstenholme has 12 bytes and
// Petroleum & Refining 20, which with the space makes 33, so Name rejects the text and composes
// another.
constexpr std::string_view k7[] = {"Petroleum", "Oil", "Energy", "Refining", "Oil & Gas", "Petroleum & Refining"};
constexpr std::string_view k8[] = {"Drilling", "Oilfield Services", "Offshore", "Well Services", "Energy Services", "Rig & Supply"};
constexpr std::string_view k9[] = {"Mining", "Metals", "Copper", "Minerals", "Nickel & Zinc", "Resources"};
constexpr std::string_view k10[] = {"Electronics", "Instruments", "Devices", "Circuits", "Electronic Systems"};
constexpr std::string_view k11[] = {"Railway", "Rail", "Railroad", "Rail Lines", "Rail Systems"};
constexpr std::string_view k12[] = {"Steel", "Steelworks", "Iron & Steel", "Alloys", "Steel Mills"};
constexpr std::string_view k13[] = {"Industries", "Machine Works", "Manufacturing", "Industrial Systems", "Tool & Die", "Engineering Works"};
constexpr std::string_view k14[] = {"Aerospace", "Aviation", "Defense Systems", "Aircraft", "Avionics"};
constexpr std::string_view k15[] = {"Farms", "Agribusiness", "Grain", "Agricultural", "Harvest", "Agri-Foods", "Ranches"};
constexpr std::string_view k16[] = {"Airlines", "Airways", "Air", "Air Lines", "Skyways"};
constexpr std::string_view k17[] = {"Brewing", "Distillers", "Breweries", "Vineyards", "Spirits", "Wine & Spirits"};
constexpr std::string_view k18[] = {"Tire & Rubber", "Tire", "Rubber", "Rubber Works", "Tyre"};
constexpr std::string_view k19[] = {"Textiles", "Mills", "Fabrics", "Knitting Mills", "Weaving", "Yarns"};
constexpr std::string_view k20[] = {"Chemical", "Chemicals", "Chemical Works", "Petrochemicals", "Industrial Chemicals"};
constexpr std::string_view k21[] = {"Pharmaceuticals", "Pharma", "Laboratories", "Medicines", "Pharmaceutical"};
constexpr std::string_view k22[] = {"Medical", "Medical Systems", "Surgical", "Diagnostics", "Medical Devices", "Orthopedics"};
constexpr std::string_view k23[] = {"Shipping", "Maritime", "Tankers", "Navigation", "Bulk Carriers", "Shipholding"};
constexpr std::string_view k24[] = {"Computer", "Computers", "Computing", "Computer Systems", "PC"};
constexpr std::string_view k25[] = {"Trucking", "Freight", "Transport", "Logistics", "Carriers", "Motor Freight"};
constexpr std::string_view k26[] = {"Software", "Systems", "Technologies", "Data", "Analytics", "Labs"};
constexpr std::string_view k27[] = {"Publishing", "Press", "Books", "Publications", "Newspapers"};
constexpr std::string_view k28[] = {"Foods", "Kitchens", "Brands", "Bakeries", "Provisions", "Dairy"};
constexpr std::string_view k29[] = {"Entertainment", "Studios", "Pictures", "Broadcasting", "Media"};
constexpr std::string_view k30[] = {"Telecom", "Telephone", "Wireless", "Communications", "Mobile"};
constexpr std::string_view k31[] = {"Tobacco", "Cigar", "Leaf Tobacco", "Tobacco Company"};
constexpr std::string_view k32[] = {"Household Products", "Home Products", "Consumer Products", "Personal Care", "Soap Works"};
constexpr std::string_view k33[] = {"Paper", "Forest Products", "Timber", "Pulp & Paper", "Packaging"};
constexpr std::string_view k34[] = {"Beverages", "Bottling", "Springs", "Soda", "Refreshments"};
constexpr std::string_view k35[] = {"Semiconductor", "Silicon", "Microelectronics", "Integrated Circuits", "Chip Works"};
// CompanyName skips these words in about four of ten cases and joins two roots with an ampersand
// instead. Media Group ends in Group, so no legal suffix follows it.
constexpr std::string_view k36[] = {"Advertising", "Marketing", "Creative", "Media Group"};
// Here too CompanyName often uses two roots instead of a trade word, in the form of Adair, Barlow
// & Co. Investment Group counts as complete and takes no suffix.
constexpr std::string_view k37[] = {"Securities", "Investments", "Capital Markets", "Brokerage", "Investment Group"};
constexpr std::string_view k38[] = {"Office Systems", "Office Products", "Copier", "Office Equipment", "Business Systems"};
constexpr std::string_view k39[] = {"Online", "Networks", "Web", "Net", "Digital", "Interactive"};
constexpr std::string_view k40[] = {"Peripherals", "Storage", "Imaging", "Printers", "Displays"};
constexpr std::string_view k41[] = {"Stores", "Shops", "Specialty Stores", "Marketplace", "Emporium"};
// The entries & Sons and Brothers finish a name, and CompanyName tests for both so that no legal
// suffix is added. Another entry of this kind needs to start with an ampersand or be added to that
// test.
constexpr std::string_view k42[] = {"Department Stores", "Stores", "& Sons", "Brothers"};
constexpr std::string_view k43[] = {"Drug Stores", "Pharmacies", "Drug", "Apothecary", "Pharmacy"};
// Books also stands in the list of industry 27, and a root may serve both industries. Adair Books
// could then be composed twice; the set of names already given rejects the second one unless its
// suffix differs.
constexpr std::string_view k44[] = {"Books", "Booksellers", "Book Shops", "Bookstores"};
constexpr std::string_view k45[] = {"Sports", "Sporting Goods", "Outfitters", "Athletic", "Sport Shops"};
constexpr std::string_view k46[] = {"Markets", "Supermarkets", "Food Stores", "Grocers", "Fresh Markets"};
constexpr std::string_view k47[] = {"Apparel", "Clothiers", "Fashions", "Boutiques", "Wear"};
constexpr std::string_view k48[] = {"Discount Stores", "Discount", "Value Stores", "Bargain Centers", "Thrift Stores"};
constexpr std::string_view k49[] = {"Wind", "Power Systems", "Turbines", "Energy Systems", "Wind Power", "Generators"};
constexpr std::string_view k50[] = {"Gold", "Gold Mines", "Gold & Silver", "Precious Metals", "Silver"};
constexpr std::string_view k51[] = {"Specialty Chemicals", "Coatings", "Polymers", "Adhesives", "Catalysts"};
constexpr std::string_view k52[] = {"Air Freight", "Air Cargo", "Air Express", "Cargo Lines", "Courier"};
constexpr std::string_view k53[] = {"Railcar", "Rail Equipment", "Trailer", "Coach Works", "Transit Systems", "Marine Engines"};
constexpr std::string_view k54[] = {"Machinery", "Equipment", "Tractor", "Crane", "Heavy Industries", "Earthmovers"};
constexpr std::string_view k55[] = {"Auto Parts", "Components", "Brake", "Motor Parts", "Automotive Parts"};
constexpr std::string_view k56[] = {"Health", "Health Care", "Hospitals", "Medical Centers", "Health Systems", "Clinics"};
constexpr std::string_view k57[] = {"Restaurants", "Grill", "Diners", "Steakhouse", "Cafe", "Eateries"};
constexpr std::string_view k58[] = {"Recreation", "Outdoor", "Marine", "Leisure Products", "Cycles", "Toys"};
constexpr std::string_view k59[] = {"Hotels", "Resorts", "Casinos", "Inns", "Hospitality", "Gaming"};
constexpr std::string_view k60[] = {"Furniture", "Appliances", "Furnishings", "Home Furnishings", "Appliance"};
constexpr std::string_view k61[] = {"Networks", "Networking", "Switching", "Optical", "Network Systems"};
constexpr std::string_view k62[] = {"Security", "Protection", "Guard Services", "Alarm", "Security Services"};
constexpr std::string_view k63[] = {"Engineering", "Construction", "Constructors", "Builders", "Infrastructure"};
constexpr std::string_view k64[] = {"Environmental", "Waste Services", "Water Treatment", "Clean Air", "Filtration"};
constexpr std::string_view k65[] = {"Cable", "Satellite", "Cable TV", "Broadband", "Satellite TV"};
constexpr std::string_view k66[] = {"Shoes", "Footwear", "Shoe Company", "Leather", "Leather Goods"};
constexpr std::string_view k67[] = {"Automobiles", "Motors", "Auto", "Motor"};
constexpr std::string_view k68[] = {"Motor", "Motors", "Automobile", "Auto Industries"};
constexpr std::string_view k69[] = {"Electric", "Power & Light", "Gas & Electric", "Energy", "Utilities", "Power"};
// Group completes a name, so it is never followed by a suffix such as Group or plc. The other
// entries may take one.
constexpr std::string_view k70[] = {"Holdings", "Capital", "Industries", "Enterprises", "Group", "Partners", "Investments"};

// Position is the industry number minus 3: k3 stands at index 0, k37 at 34 and k70 at 67. The
// array size must match the entries, because a forgotten list would compile, shift the industries
// after it and leave an empty span at the end.
constexpr std::array<Words, 68> kWordsByIndustry{
    k3, k4, k5, k6, k7, k8, k9, k10, k11, k12, k13, k14, k15, k16, k17, k18, k19,
    k20, k21, k22, k23, k24, k25, k26, k27, k28, k29, k30, k31, k32, k33, k34, k35,
    k36, k37, k38, k39, k40, k41, k42, k43, k44, k45, k46, k47, k48, k49, k50, k51,
    k52, k53, k54, k55, k56, k57, k58, k59, k60, k61, k62, k63, k64, k65, k66, k67,
    k68, k69, k70,
};

// The two empty entries are deliberate weight: they fill two of the six places, so about a third
// of the picks add no suffix. Removing one as a duplicate would change that share.
constexpr std::string_view kSuffixUs[] = {"Corp.", "Inc.", "Co.", "", "", "Group"};
constexpr std::string_view kSuffixCommonwealth[] = {"Ltd.", "Ltd.", "", "Group"};
constexpr std::string_view kSuffixUk[] = {"plc", "plc", "Group plc", ""};
constexpr std::string_view kSuffixGerman[] = {"AG", "AG", "SE"};
constexpr std::string_view kSuffixFrench[] = {"S.A.", "SA"};
constexpr std::string_view kSuffixItalian[] = {"S.p.A."};
constexpr std::string_view kSuffixLatin[] = {"S.A.", "S.A.", ""};
constexpr std::string_view kSuffixMexico[] = {"S.A.B.", ""};
// With a single entry, a company of this country goes without the suffix only when its trade word
// is already complete or there is no room. Van Leeuwen Integrated Circuits has 31 bytes, so N.V.
// is dropped.
constexpr std::string_view kSuffixDutch[] = {"N.V."};
constexpr std::string_view kSuffixSweden[] = {"AB"};
constexpr std::string_view kSuffixNorway[] = {"ASA"};
constexpr std::string_view kSuffixDenmark[] = {"A/S"};
constexpr std::string_view kSuffixFinland[] = {"Oyj"};
constexpr std::string_view kSuffixIceland[] = {"hf."};
constexpr std::string_view kSuffixJapan[] = {"K.K.", "Co., Ltd.", "Corp."};
constexpr std::string_view kSuffixKorea[] = {"Co.", "Corp.", ""};
constexpr std::string_view kSuffixChina[] = {"Group", "Co., Ltd.", "Holdings"};
// Long suffixes survive only on short names. Holdings Bhd. has 13 bytes and needs one more for the
// space, so the name before it may have at most 18.
constexpr std::string_view kSuffixMalaysia[] = {"Bhd.", "Holdings Bhd."};
constexpr std::string_view kSuffixIndonesia[] = {"Tbk"};
constexpr std::string_view kSuffixThailand[] = {"PCL"};
constexpr std::string_view kSuffixAsia[] = {"Ltd.", "Holdings", ""};
constexpr std::string_view kSuffixRussia[] = {"PJSC"};
constexpr std::string_view kSuffixTurkey[] = {"A.S."};
constexpr std::string_view kSuffixCentral[] = {"S.A.", "a.s.", "d.d."};
constexpr std::string_view kSuffixArabic[] = {"Co.", "S.A.E."};

// Every bank and insurer pattern must contain the braces, because Fill replaces the position that
// find returns and std::string::replace throws when there is none. A pattern also carries its own
// legal form, if it has one, since Compose adds no suffix to these names. The root need not come
// first: Bank of Adair loses BANK and OF, and its symbol starts from ADAIR.
constexpr std::string_view kBankEnglish[] = {
    "{} Bancorp", "First {} Bank", "{} National Bank", "{} Savings Bank",
    "{} Trust Co.", "Bank of {}", "{} Financial", "{} Bank & Trust"};
constexpr std::string_view kBankGerman[] = {"{} Bank AG", "{} Privatbank AG"};
constexpr std::string_view kBankFrench[] = {"Banque {}", "Crédit {}"};
constexpr std::string_view kBankItalian[] = {"Banca {}", "Credito {}"};
constexpr std::string_view kBankSpanish[] = {"Banco {}"};
constexpr std::string_view kBankDutch[] = {"{} Bank N.V."};
constexpr std::string_view kBankNordic[] = {"{} Bank", "{} Sparbank"};
constexpr std::string_view kBankJapanese[] = {"{} Bank, Ltd.", "{} Trust Bank"};
constexpr std::string_view kBankAsian[] = {"{} Bank", "{} Commercial Bank"};

constexpr std::string_view kInsurerEnglish[] = {
    "{} Mutual Life", "{} Assurance", "{} Casualty", "{} Fire & Marine",
    "{} Reinsurance", "{} Life & Annuity", "{} Indemnity", "{} Insurance Group"};
// As with the banks, the legal form is part of the text here. AG is skipped in a symbol, while
// Rück is kept and folded to RUCK.
constexpr std::string_view kInsurerGerman[] = {"{} Versicherung AG", "{} Rück AG"};
constexpr std::string_view kInsurerFrench[] = {"{} Assurances"};
constexpr std::string_view kInsurerItalian[] = {"{} Assicurazioni"};
constexpr std::string_view kInsurerSpanish[] = {"Seguros {}"};
constexpr std::string_view kInsurerDutch[] = {"{} Verzekeringen N.V."};
constexpr std::string_view kInsurerNordic[] = {"{} Försäkring"};
constexpr std::string_view kInsurerAsian[] = {"{} Life Insurance", "{} Fire & Marine"};

}  // namespace

// Several countries share a language, but that does not mean they share a legal form: 45, 32, 12,
// 14 and 20 are all Nordic here, yet each has its own case in LegalSuffixes. A new country number
// has to be placed in both switches.
Lang LanguageOf(int country) {
  switch (country) {
    case 16: case 3: case 46: return Lang::kGerman;
    case 15: case 4: return Lang::kFrench;
    case 25: return Lang::kItalian;
    case 43: case 29: case 1: case 7: case 9: case 10: case 34: case 51: case 52:
      return Lang::kSpanish;
    case 5: case 37: return Lang::kPortuguese;
    case 30: return Lang::kDutch;
    case 45: case 32: case 12: case 14: case 20: return Lang::kNordic;
    case 26: return Lang::kJapanese;
    case 27: return Lang::kKorean;
    case 8: case 18: case 47: return Lang::kChinese;
    case 21: case 33: case 44: return Lang::kIndian;
    case 17: return Lang::kGreek;
    case 49: return Lang::kTurkish;
    case 38: return Lang::kRussian;
    case 39: case 13: return Lang::kArabic;
    case 22: case 28: case 35: case 48: case 53: case 40: return Lang::kSoutheastAsian;
    case 11: case 19: case 36: case 41: return Lang::kCentralEuropean;
    case 24: return Lang::kHebrew;
    // Of the numbers 0 to 53, this catches 0, 2, 6, 23, 31, 42 and 50. Negative and larger numbers
    // land here as well, so an unknown country gets English names and no error.
    default: return Lang::kEnglish;
  }
}

// There is no bounds check, so the argument must be one of the declared enumerators. A value cast
// from some other integer would read outside the table.
Words Roots(Lang lang) { return kRootsByLang[static_cast<int>(lang)]; }

Words PlaceRoots() { return kPlaces; }

// Returns an empty span for a number without trade words. Pick cannot draw from an empty list, so
// a caller that picks from the result has to pass 3 to 70; Compose handles banks and insurers
// before it gets that far.
Words IndustryWords(int industry) {
  // The test must come before the subtraction is used as an index: industry 2 would give -1, and
  // std::array does not check its subscript.
  if (industry < 3 || industry > 70) return {};
  return kWordsByIndustry[industry - 3];
}

// Grouped by legal form and not by language, so the groups differ from those in LanguageOf.
// Country 24 has Hebrew roots and 21, 33 and 44 have Indian ones, yet all four take the
// Commonwealth forms. Every list returned has at least one entry, even if that entry is empty
// text, so the result can go straight to Pick.
Words LegalSuffixes(int country) {
  switch (country) {
    case 0: return kSuffixUs;
    case 6: case 2: case 31: case 23: case 42: case 21: case 33: case 44: case 24:
      return kSuffixCommonwealth;
    case 50: return kSuffixUk;
    case 16: case 3: case 46: return kSuffixGerman;
    case 15: case 4: return kSuffixFrench;
    case 25: return kSuffixItalian;
    case 29: return kSuffixMexico;
    // Countries 5 and 37 have Portuguese roots but share the suffixes of the Spanish group.
    // Country 29 stays out of this group because it has a list of its own.
    case 43: case 1: case 7: case 9: case 10: case 34: case 51: case 52: case 5: case 37:
      return kSuffixLatin;
    case 30: return kSuffixDutch;
    case 45: return kSuffixSweden;
    case 32: return kSuffixNorway;
    case 12: return kSuffixDenmark;
    case 14: return kSuffixFinland;
    case 20: return kSuffixIceland;
    case 26: return kSuffixJapan;
    case 27: return kSuffixKorea;
    case 8: case 18: case 47: return kSuffixChina;
    case 28: return kSuffixMalaysia;
    case 22: return kSuffixIndonesia;
    case 48: return kSuffixThailand;
    case 38: return kSuffixRussia;
    case 49: return kSuffixTurkey;
    case 11: case 19: case 36: case 41: return kSuffixCentral;
    case 39: case 13: return kSuffixArabic;
    // Greek roots go with the forms S.A. and SA, so this country borrows the French list.
    case 17: return kSuffixFrench;
    // Of the numbers 0 to 53, only 35, 40 and 53 arrive here. Any number outside that range does
    // too, including ones for which LanguageOf chooses English roots.
    default: return kSuffixAsia;
  }
}

// Names every enumerator and has no default, so a compiler that warns about unhandled enum values
// can point out a language added later. Portuguese shares the Spanish pattern, and ten languages
// without patterns of their own share the Asian list.
Words BankPatterns(Lang lang) {
  switch (lang) {
    case Lang::kGerman: return kBankGerman;
    case Lang::kFrench: return kBankFrench;
    case Lang::kItalian: return kBankItalian;
    case Lang::kSpanish: case Lang::kPortuguese: return kBankSpanish;
    case Lang::kDutch: return kBankDutch;
    case Lang::kNordic: return kBankNordic;
    case Lang::kJapanese: return kBankJapanese;
    case Lang::kKorean: case Lang::kChinese: case Lang::kIndian: case Lang::kGreek:
    case Lang::kTurkish: case Lang::kRussian: case Lang::kArabic:
    case Lang::kSoutheastAsian: case Lang::kCentralEuropean: case Lang::kHebrew:
      return kBankAsian;
    case Lang::kEnglish: break;
  }
  // Reached for English through the break above, and also for a value that matches no enumerator.
  return kBankEnglish;
}

// Unlike BankPatterns this has a default, so a language added later gets the Asian patterns
// without a compiler warning. Japanese takes that path too, although it has its own bank patterns.
Words InsurerPatterns(Lang lang) {
  switch (lang) {
    case Lang::kGerman: return kInsurerGerman;
    case Lang::kFrench: return kInsurerFrench;
    case Lang::kItalian: return kInsurerItalian;
    case Lang::kSpanish: case Lang::kPortuguese: return kInsurerSpanish;
    case Lang::kDutch: return kInsurerDutch;
    case Lang::kNordic: return kInsurerNordic;
    case Lang::kEnglish: break;
    default: return kInsurerAsian;
  }
  return kInsurerEnglish;
}

}  // namespace worldgen
