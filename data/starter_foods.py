#!/usr/bin/env python3
"""Writes data/sr.dat, the starter food database, from the USDA table in data/usda-sr28/.

Each food below names the table entry it is (its NDB number) and one usual serving in grams; its
protein, fat, net carbohydrate (carbohydrate by difference minus total dietary fibre) and energy
are the table's figures per 100 g scaled to that serving, written as a food line holds them: one
decimal for the nutrients, whole kcal. The names follow the entries (raw or cooked, with or
without skin, drained). The ketogenic formulas and MCT oil are not in the table: they hold the
typical composition printed on such products, and the file says so.

  starter_foods.py            sr.dat on standard output
  starter_foods.py --sources  one line per food: category^name^NDB number^serving grams^energy
                              factors of protein, fat and carbohydrate (generic foods only)
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "usda-sr28")

# category: (name, NDB number, serving grams)
FOODS = {
"Dairy": [
("Cream heavy whipping", "01053", 15),
("Cream light whipping", "01052", 15),
("Cream half and half", "01049", 30),
("Cream light (coffee cream)", "01050", 15),
("Sour cream cultured", "01056", 30),
("Whipped cream topping pressurized", "01054", 10),
("Butter salted", "01001", 10),
("Butter without salt", "01145", 10),
("Butter oil anhydrous (ghee)", "01003", 10),
("Cheese cheddar", "01009", 30),
("Cheese cream", "01017", 30),
("Cheese mozzarella whole milk", "01026", 30),
("Cheese mozzarella low moisture", "01027", 30),
("Cheese mozzarella part skim", "01028", 30),
("Cheese parmesan hard", "01033", 10),
("Cheese parmesan grated", "01032", 10),
("Cheese swiss", "01040", 30),
("Cheese brie", "01006", 30),
("Cheese camembert", "01007", 30),
("Cheese feta", "01019", 30),
("Cheese gouda", "01022", 30),
("Cheese monterey", "01025", 30),
("Cheese provolone", "01035", 30),
("Cheese blue", "01004", 30),
("Cheese roquefort", "01039", 30),
("Cheese ricotta whole milk", "01036", 60),
("Cheese cottage creamed", "01012", 100),
("Cheese goat soft type", "01159", 30),
("Cheese goat semisoft type", "01157", 30),
("Cheese edam", "01018", 30),
("Cheese colby", "01011", 30),
("Cheese muenster", "01030", 30),
("Cheese gruyere", "01023", 30),
("Cheese fontina", "01020", 30),
("Cheese romano", "01038", 10),
("Cheese brick", "01005", 30),
("Cheese limburger", "01024", 30),
("Cheese neufchatel", "01031", 30),
("Cheese tilsit", "01041", 30),
("Milk whole 3.25% fat", "01077", 100),
("Milk reduced fat 2%", "01079", 100),
("Yogurt plain whole milk", "01116", 100),
("Yogurt Greek plain whole milk", "01293", 100),
("Egg whole raw", "01123", 50),
("Egg whole hard-boiled", "01129", 50),
("Egg whole fried", "01128", 46),
("Egg whole scrambled", "01132", 61),
("Egg whole poached", "01131", 50),
("Egg yolk raw", "01125", 17),
("Egg white raw", "01124", 33),
("Egg duck whole raw", "01138", 70),
("Egg quail whole raw", "01140", 9),
("Milk human mature", "01107", 100),
],
"Fish": [
("Salmon Atlantic farmed raw", "15236", 100),
("Salmon Atlantic farmed cooked", "15237", 85),
("Salmon sockeye cooked", "15086", 85),
("Salmon chinook smoked (lox)", "15179", 30),
("Tuna light in oil drained", "15119", 60),
("Tuna light in water drained", "15121", 60),
("Tuna yellowfin raw", "15127", 100),
("Tuna yellowfin cooked", "15221", 85),
("Sardine in oil drained with bone", "15088", 50),
("Mackerel Atlantic raw", "15046", 100),
("Mackerel Atlantic cooked", "15047", 85),
("Herring Atlantic raw", "15039", 100),
("Herring Atlantic cooked", "15040", 85),
("Herring Atlantic pickled", "15041", 30),
("Anchovy in oil drained", "15002", 15),
("Cod Atlantic raw", "15015", 100),
("Cod Atlantic cooked", "15016", 85),
("Haddock raw", "15033", 100),
("Haddock cooked", "15034", 85),
("Pollock Atlantic raw", "15065", 100),
("Trout rainbow farmed raw", "15240", 100),
("Trout rainbow farmed cooked", "15241", 85),
("Halibut raw", "15036", 100),
("Halibut cooked", "15037", 85),
("Tilapia raw", "15261", 100),
("Tilapia cooked", "15262", 85),
("Catfish channel farmed raw", "15234", 100),
("Sea bass raw", "15091", 100),
("Flounder and sole raw", "15028", 100),
("Swordfish raw", "15110", 100),
("Swordfish cooked", "15111", 85),
("Perch raw", "15060", 100),
("Whiting raw", "15132", 100),
("Shrimp raw", "15149", 100),
("Shrimp cooked moist heat", "15151", 85),
("Crab Alaska king cooked", "15137", 85),
("Lobster northern cooked", "15148", 85),
("Scallop raw", "15172", 85),
("Mussel blue cooked", "15165", 85),
("Clam cooked moist heat", "15159", 85),
("Oyster Pacific raw", "15171", 85),
("Caviar black and red", "15012", 16),
],
"Meat": [
("Bacon pre-sliced pan-fried", "10862", 10),
("Bacon baked", "10860", 10),
("Chicken breast meat only roasted", "05064", 100),
("Chicken thigh with skin roasted", "05094", 100),
("Chicken thigh meat only roasted", "05098", 100),
("Chicken drumstick with skin roasted", "05069", 100),
("Chicken wing with skin roasted", "05103", 100),
("Chicken dark meat only roasted", "05045", 100),
("Chicken skin roasted", "05018", 15),
("Chicken liver simmered", "05028", 50),
("Ground turkey raw", "05305", 100),
("Ground turkey cooked", "05306", 100),
("Beef ground 80/20 patty pan-broiled", "23574", 100),
("Beef ground 85/15 pan-browned", "23570", 100),
("Beef rib eye lean and fat broiled", "13952", 100),
("Beef chuck arm pot roast braised", "13373", 100),
("Beef tongue simmered", "13340", 85),
("Beef liver pan-fried", "13327", 85),
("Corned beef brisket cooked", "13347", 85),
("Beef jerky chopped and formed", "19002", 30),
("Frankfurter beef unheated", "07022", 45),
("Pork loin chop lean and fat broiled", "10038", 100),
("Pork belly raw", "10005", 50),
("Pork and beef sausage fresh cooked", "07065", 50),
("Sausage Italian pork cooked", "07089", 50),
("Polish sausage pork", "07059", 50),
("Pork ground cooked", "10220", 100),
("Pork shoulder lean and fat roasted", "10071", 100),
("Pork spareribs braised", "10089", 100),
("Ham sliced regular", "07029", 30),
("Salami Italian pork", "07926", 30),
("Pepperoni beef and pork", "07057", 15),
("Chorizo pork and beef", "07019", 30),
("Braunschweiger (liver sausage) pork", "07014", 30),
("Bratwurst pork cooked", "07013", 85),
("Pork skins plain", "19041", 15),
("Lamb ground broiled", "17225", 100),
("Lamb loin lean and fat broiled", "17024", 100),
("Lamb leg lean and fat roasted", "17012", 100),
("Veal ground broiled", "17143", 100),
("Duck meat and skin roasted", "05140", 100),
("Rabbit domesticated roasted", "17178", 100),
("Venison (deer) roasted", "17165", 100),
],
"Fruit": [
("Strawberries raw", "09316", 100),
("Raspberries raw", "09302", 100),
("Blackberries raw", "09042", 100),
("Blueberries raw", "09050", 100),
("Cranberries raw", "09078", 100),
("Mulberries raw", "09190", 100),
("Gooseberries raw", "09107", 100),
("Elderberries raw", "09088", 50),
("Avocado raw", "09037", 100),
("Olives ripe canned", "09193", 30),
("Olives green pickled", "09195", 30),
("Coconut meat raw", "12104", 30),
("Apple raw with skin", "09003", 100),
("Apple raw without skin", "09004", 100),
("Applesauce unsweetened", "09019", 100),
("Pear raw", "09252", 100),
("Peach yellow raw", "09236", 100),
("Nectarine raw", "09191", 100),
("Plum raw", "09279", 100),
("Apricot raw", "09021", 100),
("Cherries sweet raw", "09070", 100),
("Grapes red or green raw", "09132", 100),
("Cantaloupe raw", "09181", 100),
("Honeydew melon raw", "09184", 100),
("Watermelon raw", "09326", 100),
("Orange raw", "09200", 100),
("Tangerine (mandarin) raw", "09218", 100),
("Clementine raw", "09433", 100),
("Grapefruit pink and red raw", "09112", 100),
("Kiwifruit green raw", "09148", 100),
("Pineapple raw", "09266", 100),
("Mango raw", "09176", 100),
("Papaya raw", "09226", 100),
("Banana raw", "09040", 100),
("Lychee raw", "09164", 100),
("Lemon juice raw", "09152", 15),
("Lime juice raw", "09160", 15),
("Rhubarb raw", "09307", 100),
],
"Vegetables": [
("Broccoli raw", "11090", 100),
("Broccoli boiled drained", "11091", 100),
("Broccoli raab raw", "11096", 50),
("Cauliflower raw", "11135", 100),
("Cauliflower boiled drained", "11136", 100),
("Spinach raw", "11457", 100),
("Spinach boiled drained", "11458", 100),
("Lettuce iceberg raw", "11252", 50),
("Lettuce romaine raw", "11251", 50),
("Lettuce green leaf raw", "11253", 50),
("Endive raw", "11213", 50),
("Cucumber with peel raw", "11205", 100),
("Celery raw", "11143", 40),
("Zucchini with skin raw", "11477", 100),
("Zucchini with skin boiled drained", "11478", 100),
("Yellow summer squash raw", "11467", 100),
("Green beans raw", "11052", 100),
("Green beans boiled drained", "11053", 100),
("Asparagus raw", "11011", 100),
("Asparagus boiled drained", "11012", 100),
("Tomato red ripe raw", "11529", 100),
("Bell pepper green raw", "11333", 100),
("Bell pepper red raw", "11821", 100),
("Mushrooms white raw", "11260", 100),
("Mushrooms portabella raw", "11265", 100),
("Mushrooms shiitake cooked", "11269", 50),
("Cabbage green raw", "11109", 100),
("Cabbage red raw", "11112", 100),
("Cabbage savoy raw", "11114", 100),
("Bok choy raw", "11116", 100),
("Sauerkraut canned", "11439", 50),
("Pickles dill", "11937", 30),
("Brussels sprouts raw", "11098", 100),
("Brussels sprouts boiled drained", "11099", 100),
("Kale raw", "11233", 50),
("Kale boiled drained", "11234", 50),
("Swiss chard raw", "11147", 50),
("Collards raw", "11161", 50),
("Mustard greens raw", "11270", 50),
("Beet greens raw", "11086", 50),
("Dandelion greens raw", "11207", 50),
("Radishes raw", "11429", 50),
("Kohlrabi raw", "11241", 50),
("Eggplant raw", "11209", 100),
("Artichoke globe raw", "11007", 50),
("Onion raw", "11282", 30),
("Green onions (scallions) raw", "11291", 15),
("Leeks raw", "11246", 50),
("Garlic raw", "11215", 5),
("Carrots raw", "11124", 50),
("Arugula raw", "11959", 20),
("Watercress raw", "11591", 20),
("Alfalfa sprouts raw", "11001", 30),
("Mung bean sprouts raw", "11043", 50),
("Fennel bulb raw", "11957", 50),
("Okra raw", "11278", 100),
("Pumpkin raw", "11422", 100),
("Butternut squash raw", "11485", 100),
("Spaghetti squash cooked", "11493", 100),
("Radicchio raw", "11952", 30),
("Hearts of palm canned", "11961", 50),
("Celeriac raw", "11141", 50),
("Basil fresh", "02044", 5),
("Parsley fresh", "11297", 5),
("Cilantro (coriander) leaves raw", "11165", 5),
("Chives raw", "11156", 5),
("Potato boiled without skin", "11367", 100),
("Sweet potato baked flesh", "11508", 100),
("Green peas raw", "11304", 50),
("Jicama raw", "11603", 50),
("Turnip raw", "11564", 50),
],
"Baby": [
("Infant formula Similac powder", "03853", 13),
("Similac with iron ready-to-feed", "03850", 100),
("Babyfood applesauce strained", "03116", 100),
("Babyfood chicken strained", "03012", 70),
("Babyfood beef strained", "03002", 70),
("Babyfood turkey strained", "03015", 70),
("Babyfood carrots strained", "03099", 100),
],
"Prepared": [
("Tuna salad", "15128", 100),
("Hummus commercial", "16158", 30),
("Egg omelet plain", "01130", 60),
("Dark chocolate 70-85% cacao", "19904", 10),
("Blue cheese dressing", "04539", 15),
("Caesar dressing", "43015", 15),
("Ranch dressing", "04639", 15),
("Thousand island dressing", "04017", 15),
("Vinegar and oil dressing", "04135", 15),
("Gelatin dry powder unsweetened", "19177", 7),
],
"Misc": [
("Olive oil", "04053", 10),
("Canola oil", "04582", 10),
("Coconut oil", "04047", 10),
("Sunflower oil", "04060", 10),
("Avocado oil", "04581", 10),
("Walnut oil", "04528", 10),
("Sesame oil", "04058", 10),
("Flaxseed oil cold pressed", "42231", 10),
("Peanut oil", "04042", 10),
("Grapeseed oil", "04517", 10),
("Corn oil", "04518", 10),
("Cod liver oil", "04589", 5),
("Lard", "04002", 10),
("Beef tallow", "04001", 10),
("Chicken fat", "04542", 10),
("Duck fat", "04574", 10),
("Margarine 80% fat stick", "04610", 10),
("Mayonnaise regular", "04025", 15),
("Almonds", "12061", 30),
("Almonds blanched (almond flour)", "12062", 30),
("Macadamia nuts raw", "12131", 30),
("Pecans", "12142", 30),
("Walnuts english", "12155", 30),
("Brazil nuts dried", "12078", 30),
("Hazelnuts", "12120", 30),
("Pistachios raw", "12151", 30),
("Cashews raw", "12087", 30),
("Peanuts raw", "16087", 30),
("Pine nuts dried", "12147", 15),
("Coconut dried not sweetened", "12108", 15),
("Peanut butter smooth with salt", "16098", 15),
("Almond butter plain", "12195", 15),
("Sunflower seed kernels dried", "12036", 15),
("Pumpkin seed kernels dried", "12014", 15),
("Sesame seeds whole dried", "12023", 10),
("Tahini (sesame butter)", "12166", 15),
("Hemp seeds hulled", "12012", 15),
("Flaxseed", "12220", 10),
("Chia seeds dried", "12006", 10),
("Coconut milk canned", "12118", 60),
("Coconut milk raw", "12117", 60),
("Coconut cream raw", "12115", 30),
("Almond milk unsweetened", "14091", 240),
("Soy sauce (shoyu)", "16123", 15),
("Ketchup", "11935", 15),
("Mustard prepared yellow", "02046", 5),
("Horseradish prepared", "02055", 15),
("Cocoa powder unsweetened", "19165", 5),
],
}

# Products the table does not hold: the typical composition printed on their labels, per 100 g
# (the liquid formula per 100 ml), carbohydrate net of fibre, and the energy factors the label's
# energy is computed with. Placed at the start of their category.
GENERIC = {
"Prepared": [
# name, serving, protein, fat, carbohydrate, kcal, (energy factors of protein, fat, carbohydrate)
("Ketogenic formula 4:1 powder", 30, 15.0, 72.0, 3.0, 720, (4, 9, 4)),
("Ketogenic formula 4:1 liquid", 100, 3.1, 14.8, 0.61, 148, (4, 9, 4)),
("MCT oil", 10, 0, 100, 0, 830, (4, 8.3, 4)),
],
}

HEADER = """\
; Dietorix starter food database. One section per category; key 0 is the number of foods,
; keys 1..N are "name,serving grams,protein,fat,carbohydrate,calories" per serving.
; Source: USDA National Nutrient Database for Standard Reference, Release 28 (public domain),
; each food's figures per 100 g scaled to one usual serving; carbohydrate is net of dietary
; fibre (carbohydrate by difference minus total dietary fibre). Not from the table: the
; ketogenic formulas and MCT oil, which hold the typical composition printed on such products.
; These are typical values: check them against the labels of the products the child really
; eats and correct them in Food Selections. Menus are planned under the direction of the
; child's physician and dietitian.
"""


def read_table(name, fields):
    """The USDA file's records: NDB number -> fields (text fields without their ~ marks)."""
    rows = {}
    with open(os.path.join(TABLE, name), encoding="latin-1", newline="") as f:
        for line in f.read().split("\n"):
            line = line.rstrip("\r")
            if not line:
                continue
            cells = [c.strip("~") for c in line.split("^")]
            if len(cells) != fields:
                sys.exit(f"{name}: a line with {len(cells)} fields instead of {fields}")
            rows[cells[0]] = cells
    return rows


def number(text):
    return float(text) if text else 0.0


def one_decimal(x):
    text = f"{x:.1f}"
    return "0.0" if text == "-0.0" else text


def line_of(name, grams, protein, fat, carbohydrate, kcal):
    k = grams / 100.0
    fields = [name, str(grams), one_decimal(protein * k), one_decimal(fat * k),
              one_decimal(carbohydrate * k), str(int(round(kcal * k)))]
    if len(name) > 35 or any("," in f for f in fields):
        sys.exit(f"{name}: not a food line")
    return fields


def main():
    abbrev = read_table("ABBREV.txt", 53)
    out, sources = [HEADER], []
    for section, foods in FOODS.items():
        lines = []
        for name, serving, p, f, c, kcal, factors in GENERIC.get(section, []):
            lines.append(line_of(name, serving, p, f, c, kcal))
            sources.append([section, name, "", str(serving)] + [str(x) for x in factors])
        for name, ndb, serving in foods:
            row = abbrev.get(ndb)
            if row is None:
                sys.exit(f"{name}: NDB {ndb} is not in the table")
            p, f, carb, fibre, kcal = (number(row[i]) for i in (4, 5, 7, 8, 3))
            lines.append(line_of(name, serving, p, f, max(carb - fibre, 0.0), kcal))
            sources.append([section, name, ndb, str(serving)])
        names = [l[0] for l in lines]
        if len(set(names)) != len(names):
            sys.exit(f"{section}: a name used twice")
        out.append(f"[{section}]\n0={len(lines)}\n")
        out += [f"{i}={','.join(l)}\n" for i, l in enumerate(lines, 1)]
    if "--sources" in sys.argv[1:]:
        sys.stdout.write("".join("^".join(s) + "\n" for s in sources))
    else:
        sys.stdout.write("".join(out))


main()
