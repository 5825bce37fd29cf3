/*
 * Plays through the map, its panels, the book and the picker, and saves pictures under /tmp/map
 * for a person to look at. The tests state no expectations of their own. The first repeats one
 * tour on several screen sizes, the second visits 15 stages on a single size.
 */
#include "MapFixture.h"
#include <iostream>
namespace tolvane {
TEST(Look, Sizes) {
  for (auto [w,h] : {std::pair{640,960},{640,1136},{1080,2340},{768,1024}}) {
    // With the tutorial still to do and 25 of kind 1 in stock, the picker at the end of the tour
    // appears with its tutorial, which asks for a row of 25.
    OnMap g(9,[](SaveData& s){ s.tutorialStock=false; for(int k=1;k<7;++k){s.releaseBreads[k]=true;s.stockBreads[k]=k==1?25:k*160;} },{.options={.model={.screenWidth=w,.screenHeight=h}}});
    // Counting from 10 keeps two digits, so the files sort in the order they were taken. The
    // printed number is one-based: picture 10 is logged as 1.
    int n=0; auto shot=[&]{ g.shot("/tmp/map/s"+std::to_string(h)+"_"+std::to_string(10+n++)+".png"); std::cout<<h<<" "<<n<<" "<<g.textureBytes()/1e6<<"\n";};
    for(int p=0;p<4;++p){g.player.turnTo(p*4);shot();}
    // The picture after 100 ms catches the page while it turns; the following second lets it
    // finish before the next tap.
    g.tap("leftButton"); g.wait(100ms); shot(); g.wait(1s);
    g.player.tapAndSettle("settingButton");shot();g.player.tapAndSettle("optionView.closeButton");
    g.player.tapAndSettle("picturebookButton");g.player.tapAndSettle("picturebookView.rightPageButton");shot();g.player.tapAndSettle("picturebookView.closeButton");
    g.player.openEntry(1);shot();g.player.tapAndSettle("breadDetailView.talkButton0");shot();
    g.tap("breadDetailView.talkView.closeButton");g.player.tapAndSettle("breadDetailView.closeButton");g.player.tapAndSettle("picturebookView.closeButton");
    g.player.openStage(9);shot();g.player.openPicker();shot();g.player.pick({{1,25}});g.wait(100ms);shot();
  }
}
TEST(Look, All) {
  // Kind 2 is unlocked but out of stock, to show a count of zero beside the full ones.
  OnMap g(15,[](SaveData& s){for(int k=1;k<9;++k){s.releaseBreads[k]=true;s.stockBreads[k]=k==2?0:999;}},{.options={.model={.screenWidth=640,.screenHeight=960}}});
  for(int s=0;s<15;++s){ auto n=std::to_string(10+s);
    // Boards alternate between uncleared (even) and cleared (odd), all with their mission count
    // reached. The flag is set to true for each stage before its book entry is opened.
    g.save().releaseStages[s]= s%2; g.save().missionPassage[s]=Balance::missionNeedCount[s];
    g.player.openStage(s); g.shot("/tmp/map/b"+n+".png"); g.player.tapAndSettle("stageDetail.cancelButton"); g.save().releaseStages[s]=true;
    // Stages 1, 4, 7 and so on show the second talk, the others the first.
    g.player.openEntry(s); g.shot("/tmp/map/e"+n+".png"); g.player.tapAndSettle(numbered("breadDetailView.talkButton",s%3==1?2:1));  g.shot("/tmp/map/t"+n+".png");
    g.tap("breadDetailView.talkView.closeButton");g.player.tapAndSettle("breadDetailView.closeButton"); if(s%6==0) g.shot("/tmp/map/k"+n+".png"); g.player.tapAndSettle("picturebookView.closeButton");
  }
  g.player.openStage(14);g.player.openPicker();g.player.pick({{1,100}});g.wait(100ms);g.shot("/tmp/map/k99.png");
}
}
