"""First names and surnames by country, for invented cricketers. An underscore stands for a blank."""

MEN = {
    "India": "Aarav Advait Akhil Anirudh Arnav Atharv Bhavin Chirag Darsh Devansh Dhruv Eshan Gaurav Hemant Ishir "
    "Jatin Kabir Kartik Keshav Lakshya Madhav Mihir Nakul Neel Nirav Ojas Parth Pranav Raghav Reyansh Ritvik "
    "Samar Sarthak Shaurya Tanay Tejas Uday Varun Vedant Vihaan Yash Yuvan",
    "Australia": "Angus Archie Bailey Beau Blake Brodie Callum Clancy Cody Cooper Darcy Declan Eli Finn Flynn Fraser "
    "Hamish Harley Heath Hudson Jarrah Jett Jonah Kai Lachie Levi Logan Mason Ned Oscar Reece Riley Rory "
    "Spencer Tate Toby Wade Xavier Zac",
    "South Africa": "Andries Bongani Dawie Francois Hanro Jaco Kabelo Lwazi Marius Pieter Ruan Sipho Thabo Tiaan Wian",
    "England": "Alfie Barney Charlie Edward Freddie George Harvey Hugo Isaac Jasper Lewis Miles Oliver Rupert Theo",
    "West Indies": "Akeem Andre Delroy Deon Jamal Javon Keon Leroy Malik Orlando Raheem Shaquille Tevin Tyrell",
    "New Zealand": "Ari Blair Campbell Fergus Hemi Lachlan Manaia Nikau Quinn Rawiri Tama Wiremu",
    "Sri Lanka": "Asela Chamath Dinuka Gayan Hasith Isuru Janith Kavindu Lakmal Nuwan Pasindu Sahan",
    "Pakistan": "Adeel Bilal Danish Fahad Hamza Irfan Junaid Kashif Moiz Noman Rayyan Saad Talha Usama Waleed Zain",
    "Bangladesh": "Arif Fahim Imtiaz Jubair Mahin Nayeem Rafid Rakib Sabbir Tahsin Tanvir Zahid",
    "Zimbabwe": "Farai Garikai Kudzai Munya Nyasha Rufaro Simba Tafadzwa Takunda Tendai Tinashe",
    "Ireland": "Cathal Cian Conor Darragh Eamon Fionn Niall Oisin Padraig Ronan Tadhg",
    "Scotland": "Alasdair Calum Dougal Euan Fergus Gregor Innes Lachlan Murray Ruaridh Struan",
    "UAE": "Faisal Hamad Khalid Majid Mansoor Nasser Omar Rashed Saeed Sultan Tariq Yousef",
    "Afghanistan": "Baryal Farid Hekmat Idrees Jawad Mirwais Naveed Qais Samim Wais Yama Zalmai",
    "Netherlands": "Bram Daan Floris Gijs Jelle Joost Koen Maarten Niels Ruben Sander Thijs",
    "Nepal": "Aayush Bibek Bishal Dipesh Kiran Nabin Prabin Roshan Sagar Sujan Suman Ujjwal",
}

WOMEN = {
    "Australia": "Abbey Amelia Billie Bronte Chloe Darcie Eliza Evie Freya Georgie Harper Holly Imogen Indi Isla Jorja "
    "Kiara Lara Maddie Matilda Milla Nina Olive Piper Poppy Ruby Sienna Tahlia Tess Willow Zara",
    "India": "Ananya Diya Ishita Kavya Meera Riya",
    "South Africa": "Anika Lerato Marike",
    "England": "Beatrice Daisy Florence Harriet Maisie Phoebe",
    "West Indies": "Aaliyah Kyla Shanice",
    "New Zealand": "Aroha Maia Paige",
    "Sri Lanka": "Nethmi Sanduni",
}

SURNAMES = {
    "India": "Acharya Ahluwalia Anand Bajwa Bakshi Banerji Barve Bedekar Bhalla Bhargava Bhonsle Bora Chandran Chaturvedi "
    "Chitnis Dalal Damle Dasgupta Desai Deshmukh Dhillon Dixit Gadkari Ganatra Ghoshal Gokhale Grewal Gulati "
    "Hegde Inamdar Jaitley Jhaveri Kakkar Kalra Kamath Kapadia Karnik Kashyap Khanna Khurana Kothari Lahiri "
    "Limaye Luthra Madan Mahajan Malhotra Mathur Mazumdar Mehra Menon Mirchandani Mitra Mudaliar Nadar Nagpal "
    "Naik Nambiar Narang Oberoi Padhye Palekar Parekh Pathak Pillai Puri Raghavan Rajan Ranade Rastogi Rathore "
    "Sabharwal Sachdev Sahni Salvi Sarin Sawant Sehgal Sengupta Seshadri Sethi Shekhawat Shenoy Shetty Sodhi "
    "Somani Sundaram Suri Talwar Tandon Thapar Trivedi Tyagi Uppal Vaidya Varma Vasudevan Vohra Wadhwa Walia "
    "Warrier Zaveri Bhide Chhabra Dutt Goenka Kelkar Lamba Munshi Nanda Paranjape Rege Saxena Tembe Vyas Apte "
    "Bagchi Chadha",
    "Australia": "Ackland Alcott Ashby Atwell Bancks Barlowe Beckett Bellamy Birtles Blackwood Bolger Braddock Brennan "
    "Brindle Burrell Calloway Cantwell Carmody Cashman Chisholm Colley Corrigan Costello Cranston Crowther Dalby "
    "Darrow Delaney Dempsey Devlin Donnelly Draper Driscoll Dunstan Easton Eldridge Ellery Fairley Fallon "
    "Farrelly Fenwick Finlay Flanagan Forsyth Galvin Garrick Gatenby Gilroy Goodall Granger Hadley Halloran "
    "Hanlon Harkness Hartigan Haslam Hennessy Hollis Huxley Ingham Jardine Jessop Keating Kendrick Kerrigan "
    "Kingsley Kinsella Lacey Landy Larkin Lawler Lennox Lindsay Lockyer Lomax Loxley Madigan Maguire Mallory "
    "Marlow McAvoy McCready McEvoy Mercer Merritt Milburn Moffat Mulligan Nesbitt Newland Nolan Norrie O'Dea "
    "O'Hara O'Rourke Oakes Ogilvie Orchard Padgett Parnaby Pascoe Pemberton Prescott Quigley Quinlan Radford "
    "Rafferty Ramsden Redfern Rennie Ridley Rowntree Rudd Sadler Scanlon Sheedy Sheridan Slattery Stanton "
    "Stroud Sutcliffe Talbot Tapscott Thorne Tierney Tolhurst Trask Tremain Underhill Vance Vickery Wakelin "
    "Walcott Wardrop Westlake Whitlock Wickham Winslow Woodruff Yardley Yeomans Zammit Kovac Marino Pappas "
    "Rossi Novak Lloyd-Hart Baxter-Reid",
    "South Africa": "Badenhorst Bezuiden Cloete Dlamini Engelke Fourie Grobler Joubert Khumalo Kotze Lategan "
    "Mabaso Mokoena Naude Nkosi Odendaal Radebe Scheepers Swanepoel Terblanche Venter Zondi de_Waal du_Rand "
    "van_Tonder Lourens",
    "England": "Ainsworth Ashdown Bagshaw Beresford Birtwell Bramley Chadwick Colborne Cresswell Dunmore Ellingham "
    "Fairclough Garland Greenhalgh Hargreave Hawtrey Holloway Kenward Langdale Linley Marchant Netherby Oakden "
    "Pendle Pickering Radcliffe Rothwell Selwyn Stanhope Thackeray Tindall Upton Wainwright Whitmore Winstanley "
    "St_Clair",
    "West Indies": "Alleyne Baptiste Belgrave Blenman Bovell Cadogan Clouden Corbin Dacosta Fontaine Foderingham Gittens "
    "Goddard Grandison Hinkson Jemmott Lashley Maynard Modeste Nurse Pilgrim Prosper Ramkissoon Sealy Stoute "
    "Toussaint Trotman St_Rose",
    "New Zealand": "Aitken Bannerman Cargill Dalziel Eastwood Fyfe Gillanders Haddon Henare Kereama Lockhart Mataira "
    "McKellar Ngata Ormsby Paewai Parata Rangi Rutledge Stratton Tamihana Waaka Wishart Te_Rito",
    "Sri Lanka": "Abeyratne Alwis Amarasena Bandaranayake Dassanayake Edirisinghe Ekanayake Gamage Hettige Jayakody "
    "Kodikara Liyanage Munasinghe Pathirage Ranasinghe Samarakoon Senarath Weerakoon Wijetunga de_Zoysa",
    "Pakistan": "Abbasi Awan Baig Bhatti Bukhari Chaudhry Cheema Durrani Farooqi Gardezi Gondal Hashmi Janjua Kazmi "
    "Khattak Lodhi Marwat Mirza Niazi Qureshi Rizvi Sethi Siddiqui Tareen Warraich",
    "Bangladesh": "Akand Barua Bhuiyan Biswas Chowdhury Dewan Faruque Gazi Halder Howlader Kabir Khandaker Laskar "
    "Majumder Mallick Mridha Munshi Patwary Sardar Sikder Talukder Tarafdar",
    "Zimbabwe": "Chidemo Chikore Dube Gumbo Hove Makoni Mapfumo Marufu Moyo Mushonga Mutasa Ncube Nyoni Sithole Zhou",
    "Ireland": "Breslin Cassidy Costigan Devane Fogarty Geraghty Hanratty Keaveney Loughlin Mulcahy O'Meara O'Toole "
    "Quilty Scully Tierney",
    "Scotland": "Abernethy Baird Buchan Cargill Dalgleish Drummond Galbraith Guthrie Kinnaird Laidlaw MacRae Moncrieff "
    "Ogilvy Strachan Urquhart",
    "UAE": "Al_Dhaheri Al_Ketbi Al_Marri Bastaki Darwish Falasi Ghanem Haddad Jaber Khoury Lootah Mazrouei Nuaimi "
    "Qasimi Suwaidi",
    "Afghanistan": "Achakzai Alokozai Andar Barakzai Daudzai Ghaznavi Hotak Jalali Kakar Karimi Lodin Mangal Mohmand "
    "Noorzai Popal Rahimi Sahak Samadi Sherzai Taraki Wardak Yousufi",
    "Netherlands": "Bakker Brouwer Dekker Dijkstra Hoekstra Kuipers Meijer Mulder Postma Schouten Smeets Terpstra "
    "Veenstra Visser de_Graaf van_Loon van_Rijn",
    "Nepal": "Adhikari Basnet Bhattarai Dahal Ghimire Gurung Karki Koirala Lama Magar Neupane Pandey Rai Sherpa "
    "Shrestha Subedi Tamang Thapa",
}

# Each goes to one player of that country in place of his drawn first name.
DOUBLE_FIRST_NAMES = [
    ("India", "Sai Charan"),
    ("India", "Hari Om"),
    ("Pakistan", "Ali Raza"),
    ("Bangladesh", "Abu Sayeed"),
    ("Afghanistan", "Gul Agha"),
    ("South Africa", "Jan Hendrik"),
    ("Netherlands", "Jan Willem"),
]
